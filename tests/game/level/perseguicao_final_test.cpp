/*
 * Tests the final chase, in which a wall advances on the players while the chase music plays.
 * Crossing the start line starts the music, the music sets the wall moving, and the wall kills the
 * players it leaves behind. The first fixture builds a flat room under the chase room's name,
 * where wall, line and players stand at chosen places and one rule can be checked at a time. The
 * second plays the game's own room by holding and releasing buttons.
 */
#include <gtest/gtest.h>

#include "fase_de_teste.hpp"
#include "game/enemies/caracol.hpp"
#include "game/input/controles.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/controle_fase_musica.hpp"
#include "game/level/jogadores.hpp"
#include "game/level/musica.hpp"
#include "game/level/musica_fase.hpp"
#include "support/real_game.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

// A player standing on the floor has its position 45 above it, at 1355.
constexpr double kNoChao = FaseDeTeste::kChaoY - 45;

class Perseguicao : public ::testing::Test {
  protected:
    // The start line's default of 5000 lies far beyond the players, so tests of the wall alone
    // never cross it. Lives are stored as two digits, here 03, so one death shows as a 2 in the
    // second digit.
    void entrar(double parede_x, double linha_x = 5000) {
        t.e().jogador = {0, 0, 0, 0};
        t.e().vidas[0] = {0, 3};
        t.e().vidas[1] = {0, 3};
        t.adicionar_sala(t.sala_plana(
            "rm_Fase_GreenLands_12", 21,
            {colocar("Controle_Fase_Musica", parede_x, 0), colocar("Musica", linha_x, 0)}));
        t.world->enter_room("rm_Fase_GreenLands_12");
    }
    Controle_Fase_Musica& parede() { return *t.world->first<Controle_Fase_Musica>(); }
    // Counts the starts recorded so far, so a track started again shows up, which asking for the
    // current track would not reveal.
    int inicios_da_perseguicao() {
        int n = 0;
        for (const auto& m : t.som.music) n += m.name == "mus_Fase_Final_Green";
        return n;
    }

    FaseDeTeste t;
};

TEST_F(Perseguicao, TheWallKeepsTheControllerFromStartingTheMusic) {
    entrar(0);
    t.jogador(0, 1000, kNoChao);
    t.quadros(5);
    EXPECT_EQ(controle_fase(*t.world)->historia, 1);
    EXPECT_EQ(t.musica(), "");
}

TEST_F(Perseguicao, CrossingTheStartLineStartsTheMusicOnceAndPullsTheOthers) {
    entrar(0, 1000);
    // The first player already stands at the line's x, so one frame is enough to start the chase.
    Jogador* primeiro = t.jogador(0, 1000, kNoChao);
    Jogador* outro = t.jogador(1, 400, kNoChao);
    t.quadro();
    ASSERT_EQ(inicios_da_perseguicao(), 1);
    EXPECT_FALSE(t.som.music.back().loop);
    // The other player is brought from 400 to 1000 within that same frame.
    EXPECT_EQ(outro->x, primeiro->x);
    // The players are still at or past the line during these frames, and that must not start the
    // track again.
    t.quadros(10);
    EXPECT_EQ(inicios_da_perseguicao(), 1);
}

TEST_F(Perseguicao, WhileTheMusicPlaysTheWallAdvancesTwelveAFrameAndNeverLagsBehindTheView) {
    entrar(0);
    t.jogador(0, 960, kNoChao);
    t.world->audio().music_play(6, false);
    t.quadro();
    // The expected place below is measured from the view's left edge, so it holds only while the
    // view is at 0.
    ASSERT_EQ(t.world->view().area.x, 0);
    // The wall is never further back than a fifth of the view's width. From 0 a step of 12 would
    // leave it at 12, so it is brought up to 384.
    EXPECT_DOUBLE_EQ(parede().x, 1920 / 5.0);
    const double antes = parede().x;
    t.quadros(5);
    // Ahead of that limit the wall moves by its own speed: 5 frames of 12 make 60.
    EXPECT_DOUBLE_EQ(parede().x, antes + 60);
}

TEST_F(Perseguicao, APlayerBehindTheWallDiesWhileTheOthersPlayOn) {
    entrar(800);
    // Starts 300 behind the wall, while the other starts 700 ahead of it.
    t.jogador(0, 500, kNoChao);
    Jogador* frente = t.jogador(1, 1500, kNoChao);
    t.world->audio().music_play(6, false);
    t.quadro();
    std::vector<Jogador*> vivos = t.jogadores();
    ASSERT_EQ(vivos.size(), 1u);
    EXPECT_EQ(vivos.front(), frente);
    EXPECT_EQ(t.e().vidas[0][1], 2);
    // The level goes on as long as somebody is alive.
    EXPECT_EQ(controle_fase(*t.world)->fase_terminada, 0);
}

TEST_F(Perseguicao, WhenTheMusicHasEndedTheWallStandsStill) {
    entrar(800);
    t.jogador(0, 1500, kNoChao);
    t.world->audio().music_play(6, false);
    t.quadros(3);
    t.world->audio().music_stop();
    // Read after the music has stopped, so that any later movement counts against the wall.
    const double parada = parede().x;
    t.quadros(20);
    EXPECT_DOUBLE_EQ(parede().x, parada);
}

// The final chase in its own room, played by one player who holds right from the start, running
// or walking and jumping the snails that come at him, and whether the fire wall catches him
// before the end marker.
struct Corrida {
    const char* nome;
    bool correr;
    double soltar_depois_da_linha;  // lets go of everything this far past the start line
    bool queimado;
};

class PerseguicaoReal : public ::testing::TestWithParam<Corrida> {
  protected:
    PerseguicaoReal() {
        t.e().jogador = {1, 0, 0, 0};
        // Levels count from zero, so 11 is the twelfth; the same index finds its result in
        // `fase_terminada[11][0]`, with the world second.
        t.e().numero_fase_selecionada = 11;
        t.e().mundo_selecionado = t.e().mundo_Atual = 0;
        t.world->enter_room("rm_Fase_GreenLands_12");
    }
    // The inner `tecla` finds the key bound to player 1's button, and the outer one sends it as
    // pressed or released.
    void segurar(int botao, bool baixo) { t.tecla(tecla(t.e(), 1, botao), baixo); }
    // A snail less than a long jump ahead of the player.
    bool caracol_a_frente(const Jogador& j) {
        // Only snails strictly ahead count, at a distance above 0 and below 300. Once one is
        // passed the jump button is released, ready for the next.
        for (const Caracol* c : t.world->all_of<Caracol>())
            if (c->x > j.x && c->x - j.x < kDistanciaDoPulo) return true;
        return false;
    }
    // Plays until the level is over, for at most `limite` frames.
    void jogar(int limite) {
        const Corrida& c = GetParam();
        segurar(Botao::Direita, true);
        segurar(Botao::U, c.correr);
        const double linha = t.world->first<Musica>()->x;
        bool soltou = false;
        for (int f = 0; f < limite && !controle_fase(*t.world)->fase_terminada; ++f) {
            // Fetched anew each frame, because the wall may have removed the player in the frame
            // before.
            std::vector<Jogador*> js = jogadores(*t.world);
            // `soltou` lets the release happen only once. A distance of 1e9 is never reached, so
            // those runs hold the direction to the end.
            if (!soltou && !js.empty() && js.front()->x > linha + c.soltar_depois_da_linha) {
                segurar(Botao::Direita, false);
                segurar(Botao::U, false);
                soltou = true;
            }
            if (!soltou && !js.empty()) segurar(Botao::O, caracol_a_frente(*js.front()));
            t.quadro();
        }
    }
    Controle_Fase_Musica& parede() { return *t.world->first<Controle_Fase_Musica>(); }

    static constexpr double kDistanciaDoPulo = 300;
    testsupport::RealGame t;
};

TEST_P(PerseguicaoReal, TheWallCatchesOnlyAPlayerSlowerThanItself) {
    jogar(600);
    const Controle_Fase& c = *controle_fase(*t.world);
    // Running out of the 600 frames also ends `jogar`, so the level must be seen to be over before
    // its outcome is judged.
    ASSERT_EQ(c.fase_terminada, 1);
    if (GetParam().queimado) {
        // A lost run leaves no player, takes one of the three lives and does not mark the level as
        // completed.
        EXPECT_EQ(c.status, 0);
        EXPECT_TRUE(jogadores(*t.world).empty());
        EXPECT_EQ(t.e().vidas[0][1], 2);
        EXPECT_EQ(t.e().fase_terminada[11][0], 0);
        EXPECT_EQ(t.tocados("snd_Morrer"), 0);  // the wall burnt him, no snail
    } else {
        EXPECT_EQ(c.status, 1);
        ASSERT_EQ(jogadores(*t.world).size(), 1u);
        // Compares the player's left edge, not its position, so the whole body has to be ahead of
        // the wall.
        EXPECT_GT(jogadores(*t.world).front()->bbox().left, parede().x);
        EXPECT_EQ(t.e().vidas[0][1], 3);
        EXPECT_EQ(t.e().fase_terminada[11][0], 1);
        EXPECT_TRUE(musica_tocando(*t.world, "mus_Fase_Final_Green"));  // the chase plays on
    }
}

// Running gains on the wall (12, 14, 13 a frame against its 12), walking does not.
INSTANTIATE_TEST_SUITE_P(
    Todas, PerseguicaoReal,
    ::testing::Values(Corrida{"RunningAllTheWay", true, 1e9, false},
                      Corrida{"WalkingAllTheWay", false, 1e9, true},
                      Corrida{"StandingStillPastTheStartLine", true, 70, true}),
    [](const ::testing::TestParamInfo<Corrida>& info) { return std::string(info.param.nome); });

TEST(PerseguicaoRealParada, APlayerWhoNeverCrossesTheStartLineStartsNoChase) {
    testsupport::RealGame t;
    t.e().jogador = {1, 0, 0, 0};
    t.world->enter_room("rm_Fase_GreenLands_12");
    const double parede = t.world->first<Controle_Fase_Musica>()->x;
    // As many frames as the played chases get at most, so an idle player is given time enough for
    // a chase to show itself.
    t.quadros(600);
    EXPECT_EQ(jogadores(*t.world).size(), 1u);
    EXPECT_EQ(controle_fase(*t.world)->fase_terminada, 0);
    EXPECT_DOUBLE_EQ(t.world->first<Controle_Fase_Musica>()->x, parede);
    EXPECT_FALSE(t.world->audio().music_playing());
}

}  // namespace
}  // namespace game
