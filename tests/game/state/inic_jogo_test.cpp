/*
 * Checks Inic_Jogo, which prepares the state at start: it fills the world tables and boot values,
 * then reads the save file if there is one or writes a fresh one if not. The tests call it on an
 * empty directory, on a prepared file, and again on a state already in use. That last case shows
 * which values it resets itself.
 */
#include "game/state/inic_jogo.hpp"

#include <gtest/gtest.h>

#include <SimpleIni.h>

#include "game/state/mundos.hpp"
#include "game/state/pasta_temporaria.hpp"
#include "game/state/save_file.hpp"
#include "game/state/traducoes.hpp"

namespace game {
namespace {

class InicJogo : public ::testing::Test {
  protected:
    // The directory is set before any test body runs, so Inic_Jogo works inside the temporary
    // folder.
    InicJogo() { jogo.save_dir = pasta.str(); }
    std::filesystem::path arquivo() const { return pasta.caminho() / "save_one.ini"; }

    teste::PastaTemporaria pasta;
    Jogo jogo;
    // An alias into jogo, so it must be declared after it. Changes made by Inic_Jogo are seen
    // through it directly.
    Estado_Jogo& e = jogo.estado;
};

TEST_F(InicJogo, FirstStartGivesTheBootStateAndWritesIt) {
    Inic_Jogo(jogo);
    for (int p = 0; p < kSlots; ++p) {
        EXPECT_EQ(e.vidas[p][0], 0);
        EXPECT_EQ(e.vidas[p][1], 3);
        EXPECT_EQ(e.continues_usados[p], 0);
        EXPECT_EQ(e.power_up[p], -1);
        // Each slot starts with the character of its own number.
        EXPECT_EQ(e.personagem_selecionado[p], p);
    }
    EXPECT_EQ(e.max_personagens, 3);
    EXPECT_EQ(e.moedas[0], 0);
    EXPECT_EQ(e.moedas[1], 0);
    EXPECT_EQ(e.jogador_mapa_x, 328);
    EXPECT_EQ(e.jogador_mapa_y, 264);
    EXPECT_EQ(e.mundo_Atual, 0);
    EXPECT_EQ(e.mundo_selecionado, 0);
    EXPECT_EQ(e.mundo_max, 4);
    EXPECT_EQ(e.numero_fase_selecionada, -1);
    EXPECT_EQ(e.lingua, 1);
    EXPECT_EQ(e.controles_tela, 1);
    EXPECT_EQ(e.checkpoint_status, 0);
    EXPECT_EQ(e.salvo_escolhindo, "save_one");
    EXPECT_EQ(e.traducao[1], "Play");
    EXPECT_EQ(e.nome_mundo[0], "Greenlands");
    EXPECT_TRUE(std::filesystem::is_regular_file(arquivo()));
}

TEST_F(InicJogo, OnlyTheFirstLevelOfWorldsZeroToThreeAndAllOfWorldFourStartOpen) {
    Inic_Jogo(jogo);
    for (int w = 0; w < kMundos; ++w) {
        EXPECT_EQ(e.numero_linhas_mundo[w], 1);
        EXPECT_EQ(e.numero_colunas_mundo[w], 5);
        for (int i = 0; i < kEntradas; ++i) {
            // 1 means locked. The tables are indexed by entry, then by world.
            double esperado = (i == 0 || w == 4) ? 0 : 1;
            EXPECT_EQ(e.fase_bloqueada[i][w], esperado) << "entry " << i << " world " << w;
            EXPECT_EQ(e.fase_terminada[i][w], 0);
            EXPECT_EQ(e.fase_cherry0[i][w], 0);
            EXPECT_EQ(e.fase_cherry1[i][w], 0);
            EXPECT_EQ(e.fase_cherry2[i][w], 0);
        }
    }
}

// One row per world: the number of its map room, then the first and last of its twelve consecutive
// level rooms.
struct SalasDoMundo {
    int mundo;
    int mapa;
    int primeira, ultima;
    const char* primeira_nome;
};

TEST_F(InicJogo, WorldTablesHoldTheRoomNumbers) {
    Inic_Jogo(jogo);
    // The numbers do not follow the world order: world 3 has 58 to 69 while world 4 has 46 to 57.
    // They cannot be computed from the world's index.
    const SalasDoMundo tabela[] = {
        {0, 4, 10, 21, "rm_Fase_GreenLands_1"}, {1, 5, 22, 33, "rm_Fase_Ice_1"},
        {2, 6, 34, 45, "rm_Fase_Mushroom_1"},   {3, 7, 58, 69, "rm_Fase_Candy_1"},
        {4, 8, 46, 57, "rm_Fase_Kids_1"},
    };
    for (const auto& t : tabela) {
        EXPECT_EQ(e.room_Mundo[t.mundo], t.mapa);
        // Room names count from 1, indices from 0: world 0 has map "_1", and level 11 is "_12".
        EXPECT_EQ(kTabelaMundos[t.mundo].sala_mapa,
                  "rm_Menu_Fases_Mundo_" + std::to_string(t.mundo + 1));
        EXPECT_EQ(e.fase[0][t.mundo], t.primeira);
        EXPECT_EQ(e.fase[11][t.mundo], t.ultima);
        EXPECT_EQ(nome_sala_fase(t.mundo, 0), t.primeira_nome);
    }
    EXPECT_EQ(nome_sala_fase(0, 11), "rm_Fase_GreenLands_12");
}

TEST_F(InicJogo, AnExistingFileIsReadInsteadOfWritten) {
    teste::escrever(arquivo(), "[Geral]\nMapa Atual = 2\nIdioma = 1\n");
    Inic_Jogo(jogo);
    EXPECT_EQ(e.mundo_Atual, 2);
    EXPECT_EQ(e.power_up[0], 0);  // the missing key's default, not the boot value
    EXPECT_EQ(e.numero_fase_selecionada, -1);
    // Starting with an existing file must leave its bytes alone, even though most keys are
    // missing.
    EXPECT_EQ(teste::ler(arquivo()), "[Geral]\nMapa Atual = 2\nIdioma = 1\n");
}

// The same Jogo is started twice, so Portuguese and the 7 are still in memory when the file is
// gone. Both the state and its texts must be reset before the new file is written.
TEST_F(InicJogo, ErasingWhilePortugueseGivesEnglishAndAFreshFile) {
    Inic_Jogo(jogo);
    e.lingua = 0;
    Traducoes(e);
    e.vidas[2] = {1, 7};
    Salvar_Jogo(jogo, e.salvo_escolhindo);
    ASSERT_EQ(e.traducao[46], "Jogo Pausado");

    std::filesystem::remove(arquivo());
    Inic_Jogo(jogo);
    EXPECT_EQ(e.lingua, 1);
    EXPECT_EQ(e.traducao[46], "Paused");
    EXPECT_EQ(e.vidas[2][1], 3);
    // Read with the INI library itself, to check what is on disk apart from the game's own loader.
    CSimpleIniA ini;
    ASSERT_EQ(ini.LoadFile(arquivo().c_str()), SI_OK);
    EXPECT_STREQ(ini.GetValue("Geral", "Idioma"), "1");
    EXPECT_STREQ(ini.GetValue("Vidas", "Player2_1"), "3");
}

TEST_F(InicJogo, CheckpointIsClearedAgain) {
    Inic_Jogo(jogo);
    e.checkpoint_status = 1;
    e.checkpoint_nivel = 4;
    e.checkpoint_cherry2 = 1;
    // The second start reads the file left by the first, so the checkpoint has to be cleared on
    // this path too.
    Inic_Jogo(jogo);
    EXPECT_EQ(e.checkpoint_status, 0);
    EXPECT_EQ(e.checkpoint_nivel, 0);
    EXPECT_EQ(e.checkpoint_cherry2, 0);
}

}  // namespace
}  // namespace game
