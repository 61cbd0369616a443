#include <gtest/gtest.h>

#include "fase_de_teste.hpp"
#include "game/level/controle_fase.hpp"
#include "game/level/controle_fase_musica.hpp"

namespace game {
namespace {

using teste::colocar;
using teste::FaseDeTeste;

constexpr double kNoChao = FaseDeTeste::kChaoY - 45;

class Perseguicao : public ::testing::Test {
  protected:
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
    Jogador* primeiro = t.jogador(0, 1000, kNoChao);
    Jogador* outro = t.jogador(1, 400, kNoChao);
    t.quadro();
    ASSERT_EQ(inicios_da_perseguicao(), 1);
    EXPECT_FALSE(t.som.music.back().loop);
    EXPECT_EQ(outro->x, primeiro->x);
    t.quadros(10);
    EXPECT_EQ(inicios_da_perseguicao(), 1);
}

TEST_F(Perseguicao, WhileTheMusicPlaysTheWallAdvancesTwelveAFrameAndNeverLagsBehindTheView) {
    entrar(0);
    t.jogador(0, 960, kNoChao);
    t.world->audio().music_play(6, false);
    t.quadro();
    ASSERT_EQ(t.world->view().area.x, 0);
    EXPECT_DOUBLE_EQ(parede().x, 1920 / 5.0);
    const double antes = parede().x;
    t.quadros(5);
    EXPECT_DOUBLE_EQ(parede().x, antes + 60);
}

TEST_F(Perseguicao, APlayerBehindTheWallDiesWhileTheOthersPlayOn) {
    entrar(800);
    t.jogador(0, 500, kNoChao);
    Jogador* frente = t.jogador(1, 1500, kNoChao);
    t.world->audio().music_play(6, false);
    t.quadro();
    std::vector<Jogador*> vivos = t.jogadores();
    ASSERT_EQ(vivos.size(), 1u);
    EXPECT_EQ(vivos.front(), frente);
    EXPECT_EQ(t.e().vidas[0][1], 2);
    EXPECT_EQ(controle_fase(*t.world)->fase_terminada, 0);
}

TEST_F(Perseguicao, WhenTheMusicHasEndedTheWallStandsStill) {
    entrar(800);
    t.jogador(0, 1500, kNoChao);
    t.world->audio().music_play(6, false);
    t.quadros(3);
    t.world->audio().music_stop();
    const double parada = parede().x;
    t.quadros(20);
    EXPECT_DOUBLE_EQ(parede().x, parada);
}

}  // namespace
}  // namespace game
