#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>

#include "cli/input_script.hpp"
#include "cli/run_binary.hpp"
#include "game/player/jogador.hpp"
#include "support/jogador.hpp"
#include "support/real_game.hpp"

namespace {

const std::string kMoves =
    std::string(CEREJEIRA_SOURCE_DIR) + "/tests/replays/rm_teste_objetos.moves";
constexpr int kComOFogo = 450;         // the red crystal is taken at frame 365
constexpr int kDepoisDoCaracol = 660;  // a snail takes the power at frame 639

// The test level played through from a script: coins, the cherry, the box, the brick, the
// coin block, the red crystal and its loss to a snail, three snails stomped, the end marker
// and the confirm that writes the outcome and opens the world map.
struct Jogada {
    nlohmann::json fim;

    Jogada() {
        clitest::TempDir dir;
        const std::string base =
            "--headless --room rm_Teste_Objetos --set 'jogador[0]=1' "
            "--set numero_fase_selecionada=0 --set mundo_selecionado=0 --save-dir '" +
            dir.file("save") + "' --input '" + kMoves + "' ";
        auto r = clitest::run_game(base + "--frames 1100 --dump -", dir);
        EXPECT_EQ(r.code, 0) << r.err;
        fim = nlohmann::json::parse(r.out);
    }

    static int tocados(const nlohmann::json& d, const std::string& som) {
        int n = 0;
        for (const auto& s : d["sounds"]) n += s["name"] == som;
        return n;
    }
};

const Jogada& jogada() {
    static const Jogada j;
    return j;
}

// The same script played in the test's own world, where the player's tint and particles can
// be looked at.
struct JogadaNoMundo : testsupport::RealGame {
    cli::InputScript roteiro = cli::load_input_script(kMoves);
    int quadros_jogados = 0;

    JogadaNoMundo() {
        e().jogador = {1, 0, 0, 0};
        e().numero_fase_selecionada = 0;
        e().mundo_selecionado = 0;
        world->enter_room("rm_Teste_Objetos");
    }
    game::Jogador* jogar_ate(int fim) {
        for (; quadros_jogados < fim; ++quadros_jogados) {
            auto it = roteiro.events.find(quadros_jogados);
            if (it != roteiro.events.end()) eventos = it->second;
            quadro();
        }
        return world->first<game::Jogador>();
    }
    int chamas(const game::Jogador& j) {
        return testsupport::particulas(*world, j, game::Particula::Chama);
    }
};

// The red power tints the player orange and sets it burning.
TEST(FaseTesteObjetos, ThePlayerTakesTheRedCrystalAndItsTint) {
    JogadaNoMundo t;
    game::Jogador* j = t.jogar_ate(kComOFogo);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
    EXPECT_EQ(t.tocados("snd_Power_Up"), 1);
    EXPECT_EQ(j->cor, (engine::Color{241, 165, 115}));
    EXPECT_GT(t.chamas(*j), 0);
}

TEST(FaseTesteObjetos, TheSnailsHitPutsOutTheFlamesAndTheTint) {
    JogadaNoMundo t;
    game::Jogador* j = t.jogar_ate(kDepoisDoCaracol);
    ASSERT_TRUE(j);
    EXPECT_EQ(t.tocados("snd_Atingido"), 1);
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_EQ(j->cor, j->cor_personagem);
    EXPECT_EQ(t.chamas(*j), 0);
}

TEST(FaseTesteObjetos, EverythingOnTheWayIsTakenBrokenOrStomped) {
    const nlohmann::json& d = jogada().fim;
    EXPECT_EQ(Jogada::tocados(d, "snd_Cherry"), 1);
    EXPECT_EQ(Jogada::tocados(d, "snd_Muro_Destruido"), 1);  // the brick
    EXPECT_GE(Jogada::tocados(d, "snd_Caixa_Quebrada"), 1);  // the box
    EXPECT_EQ(Jogada::tocados(d, "snd_Caixa_Moedas"), 1);    // the coin block emptied
    EXPECT_EQ(Jogada::tocados(d, "snd_Atingido"), 1);        // the power lost to a snail
    EXPECT_EQ(Jogada::tocados(d, "snd_Stomp"), 4);           // the crystal block, 3 snails
    EXPECT_EQ(Jogada::tocados(d, "snd_Pegou_Todas_Moedas_Inv"), 1);
    EXPECT_EQ(Jogada::tocados(d, "snd_Passou_Fase"), 1);
}

TEST(FaseTesteObjetos, TheCompletedLevelKeepsTheCherryAndTheCoins) {
    const nlohmann::json& d = jogada().fim;
    EXPECT_EQ(d["room"], "rm_Menu_Fases_Mundo_1");
    const nlohmann::json& e = d["estado"];
    EXPECT_EQ(e["fase_cherry0"][0][0], 1);
    EXPECT_EQ(e["fase_cherry1"][0][0], 0);
    EXPECT_EQ(e["fase_terminada"][0][0], 1);
    const double moedas = double(e["moedas"][0]) * 10 + double(e["moedas"][1]);
    EXPECT_GE(moedas, 13);  // 5 placed, 4 of the box, 4 of the coin block, 4 hidden
    EXPECT_EQ(e["power_up"][0], -1);
}

}  // namespace
