/*
 * Checks what the map's controller does around the walker: placing it, saving, handing out
 * continues, running the erase dialog and leading back. Tests change the state first and then call
 * m.entrar(), since entry is when the controller reads lives, players and position. Outcomes are
 * looked for in the state, on the screen and often in the save file, because several of them must
 * survive a restart.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "game/ui/botao_voltar.hpp"
#include "game/worldmap/mapa_controle.hpp"
#include "game/worldmap/mapa_de_teste.hpp"

namespace game {
namespace {

using Kind = engine::InputEvent::Kind;
constexpr int kO = 'G', kU = 'T', kY = 'Y', kA = 'H';

struct MapaControle : ::testing::Test {
    teste::MapaDeTeste m;
    // A short name for the game inside m. It must be declared after m, as members are initialised
    // in order of declaration.
    teste::JogoDeMenu& t = m.t;
    Mapa_Controle* controle() { return t.world->first<Mapa_Controle>(); }
};

TEST_F(MapaControle, EntrySavesAfterPlacingTheWalkerOfTheFirstPlayerTakingPart) {
    t.e().jogador_mapa_x = 600;
    std::filesystem::remove(t.arquivo_save());
    m.entrar(2);
    ASSERT_NE(m.walker(), nullptr);
    EXPECT_EQ(m.walker()->jogador, 2);
    EXPECT_DOUBLE_EQ(m.walker()->x, 600);
    // The file holds the position the walker was given, and slot 2 is the only one taking part, so
    // slots 0 and 1 are passed over.
    EXPECT_NE(teste::ler(t.arquivo_save()).find("Jogador Mapa X = 600"), std::string::npos);
    EXPECT_TRUE(t.world->audio().music_playing());
    EXPECT_EQ(t.world->audio().music_track(), t.sounds.find("mus_Mapa"));
    Botao_Voltar* voltar = t.world->first<Botao_Voltar>();
    ASSERT_NE(voltar, nullptr);
    EXPECT_EQ(voltar->room_mapa, 1);
    EXPECT_DOUBLE_EQ(voltar->image_xscale, 0.5);
}

TEST_F(MapaControle, NobodyTakingPartLeavesTheMapWithoutAWalker) {
    // A negative slot makes entrar() join nobody, and a new game has no player taking part.
    m.entrar(-1);
    EXPECT_EQ(m.walker(), nullptr);
    t.apertar(kA);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Personagens"), 0);
}

TEST_F(MapaControle, ContinuesGoToEverySlotWithoutLivesAndCountTwoSecondsLater) {
    // Slots 1 and 3 are out of lives, and neither takes part: only slot 0 joins below. They get
    // continues all the same.
    t.e().vidas[1] = {0, 0};
    t.e().vidas[3] = {0, 0};
    // One life is enough to be left out, even with 0 in the second place, which must stay 0.
    t.e().vidas[2] = {1, 0};
    t.e().continues_usados[3] = 4;
    m.entrar(0);
    Mapa_Controle* c = controle();
    EXPECT_EQ(c->mostrar_menu_continues, 1);
    // The slots served are listed in order and the rest of the list is filled with -1.
    EXPECT_EQ(c->jogador_continue, (Lista_Continues{1, 3, -1, -1}));
    EXPECT_EQ(t.e().vidas[1][1], 3);
    EXPECT_EQ(t.e().vidas[3][1], 3);
    EXPECT_EQ(t.e().vidas[2][1], 0);
    EXPECT_TRUE(t.tela.shows("Continues Used"));
    EXPECT_TRUE(t.tela.shows("Player 4"));
    t.apertar(kO);  // too early: the panel stays
    t.tocar_tela(900, 900);
    EXPECT_EQ(c->mostrar_menu_continues, 1);
    while (t.world->frame() < 119) t.quadro();
    // Nothing is counted at frame 119; frame 120, two seconds at 60 frames a second, adds one to
    // each served slot, so 0 becomes 1 and 4 becomes 5.
    EXPECT_EQ(t.e().continues_usados[1], 0);
    EXPECT_EQ(t.e().continues_usados[3], 4);
    t.quadro();
    EXPECT_EQ(t.e().continues_usados[1], 1);
    EXPECT_EQ(t.e().continues_usados[3], 5);
    // A second game object reads the same folder, which shows that the new counts were written to
    // disk and not just kept in memory.
    Jogo relido;
    relido.save_dir = t.pasta.str();
    Carregar_Jogo(relido, "save_one");
    EXPECT_EQ(relido.estado.continues_usados[1], 1);
    EXPECT_EQ(relido.estado.continues_usados[3], 5);
    t.apertar(kO);
    EXPECT_EQ(c->mostrar_menu_continues, 0);
}

TEST_F(MapaControle, EveryoneWithLivesMeansNoPanel) {
    m.entrar(0);
    EXPECT_EQ(controle()->mostrar_menu_continues, 0);
    EXPECT_TRUE(t.tela.shows("Erase Data"));
}

TEST_F(MapaControle, ErasingLeavesAFreshEnglishGameOnTheFirstMap) {
    m.entrar(1);
    t.e().lingua = 0;
    t.e().fase_terminada[3][0] = 1;
    t.e().vidas[0] = {2, 7};
    // Puts the altered game on disk, so the check of the file at the end can only pass if the
    // erase rewrote it.
    Salvar_Jogo(*t.world, "save_one");
    t.apertar(kU);
    ASSERT_EQ(controle()->erase_data, 1);
    t.apertar(kY);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    EXPECT_EQ(t.e().lingua, 1);
    EXPECT_EQ(t.e().traducao[12], "Erase Data");
    EXPECT_EQ(t.e().fase_terminada[3][0], 0);
    EXPECT_EQ(t.e().vidas[0][1], 3);
    // Taking part outlives the erase, which is why there is still a walker on the map.
    EXPECT_EQ(t.e().jogador[1], 1);
    EXPECT_DOUBLE_EQ(m.walker()->x, 328);
    EXPECT_NE(teste::ler(t.arquivo_save()).find("Idioma = 1"), std::string::npos);
    EXPECT_EQ(controle()->erase_data, 0);
}

// The walker stood elsewhere when the erase was confirmed: the fresh game starts it where
// the first boot does, in the state and in the file.
TEST_F(MapaControle, ErasingPutsTheWalkerAtTheFreshStartInTheStateAndTheFile) {
    m.entrar(0);
    m.andar_ate('D', teste::MapaDeTeste::kNo[1]);
    // Steps of five pixels from 328 never land on 600: after 54 of them the walker is at 598,
    // inside the tolerance at which andar_ate lets go.
    ASSERT_NEAR(m.walker()->x, teste::MapaDeTeste::kNo[1], 2.5);
    t.apertar(kU);
    t.apertar(kY);
    t.quadro();
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
    ASSERT_NE(m.walker(), nullptr);
    EXPECT_DOUBLE_EQ(m.walker()->x, 328);
    EXPECT_DOUBLE_EQ(m.walker()->y, 264);
    EXPECT_DOUBLE_EQ(t.e().jogador_mapa_x, 328);
    EXPECT_DOUBLE_EQ(t.e().jogador_mapa_y, 264);
    const std::string salvo = teste::ler(t.arquivo_save());
    // The line break in the searched text keeps a longer number that merely starts with 328 from
    // matching.
    EXPECT_NE(salvo.find("Jogador Mapa X = 328\n"), std::string::npos) << salvo;
    EXPECT_NE(salvo.find("Jogador Mapa Y = 264\n"), std::string::npos) << salvo;
}

TEST_F(MapaControle, ErasingWithoutASaveFileDoesNothing) {
    m.entrar(0);
    t.e().lingua = 0;
    t.apertar(kU);
    // Removed after the dialog opened, so that the confirm itself is what finds no file. The
    // dialog then stays open, silent, until cancelled.
    std::filesystem::remove(t.arquivo_save());
    const int sons = t.tocados("snd_Confirma_Opcao");
    t.apertar(kY);
    EXPECT_EQ(controle()->erase_data, 1);
    EXPECT_EQ(t.e().lingua, 0);
    EXPECT_FALSE(std::filesystem::exists(t.arquivo_save()));
    EXPECT_EQ(t.tocados("snd_Confirma_Opcao"), sons);
    t.apertar(kA);
    EXPECT_EQ(controle()->erase_data, 0);
    EXPECT_EQ(t.world->room().name, "rm_Menu_Fases_Mundo_1");
}

TEST_F(MapaControle, TheEraseLabelAndTheDialogBoxAnswerTheTouch) {
    m.entrar(0);
    // The label is hit at x = 1532, y = 162.
    t.tocar_tela(0.85 * 1920 - 100, 0.15 * 1080);
    ASSERT_EQ(controle()->erase_data, 1);
    EXPECT_TRUE(t.tela.shows("ERASE DATA?"));
    t.tocar_tela(100, 100);  // outside the box: cancel
    EXPECT_EQ(controle()->erase_data, 0);
    t.tocar_tela(0.85 * 1920 - 100, 0.15 * 1080);
    t.tocar_tela(960, 540);  // inside: confirm
    EXPECT_EQ(t.e().lingua, 1);
    EXPECT_EQ(controle()->erase_data, 0);
    // Confirming by touch must not leave the Y key down, or later frames would still see it held.
    EXPECT_FALSE(t.world->input().key_held(t.e().botaoY[1]));
}

TEST_F(MapaControle, TheDialogKeepsTheWalkerStill) {
    m.entrar(0);
    t.apertar(kU);
    const double x = m.walker()->x;
    // Ten frames of walking would carry it 50 pixels if the dialog did not hold it.
    t.tecla('D', true);
    t.quadros(10);
    EXPECT_DOUBLE_EQ(m.walker()->x, x);
}

TEST_F(MapaControle, BackLeadsToCharacterSelection) {
    m.entrar(0);
    t.apertar(kA);
    EXPECT_EQ(t.tocados("snd_Cancela_Opcao"), 1);
    EXPECT_GT(t.ate_a_sala("rm_Menu_Personagens"), 0);
}

TEST_F(MapaControle, PhonesAskForTheFullScreenAdvertisementUntilOneIsShown) {
    // The fixture's own map is a desktop one, so this test builds a second game as a phone.
    // Advertisements are set up before the map is entered, because the map's frames are what ask
    // for them.
    teste::MapaDeTeste telefone(engine::PlatformKind::Phone);
    telefone.t.anuncios.init("cerejeira-interstitial");
    telefone.entrar(0);
    telefone.t.quadros(10);
    const auto& chamadas = telefone.t.anuncios.calls();
    EXPECT_NE(std::find(chamadas.begin(), chamadas.end(), "remove_banner"), chamadas.end());
    bool mostrou = false;
    // Compares only the start of each recorded call, so whatever follows the name does not matter.
    for (const std::string& c : chamadas) mostrou |= c.rfind("show_interstitial", 0) == 0;
    EXPECT_TRUE(mostrou);
}

}  // namespace
}  // namespace game
