#include <gtest/gtest.h>

#include "game/objects/fase_objetos.hpp"
#include "game/player/dano.hpp"
#include "game/powerups/cristais.hpp"
#include "game/powerups/ganhou_vida.hpp"

namespace {

using game::Jogador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

class Deslize : public ::testing::TestWithParam<std::pair<double, double>> {};

TEST_P(Deslize, AReleasedCrystalSlidesToAStop) {
    auto [hs, distancia] = GetParam();
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Verde>(1000, 500);
    c->hs = hs;
    f.quadros(30);
    EXPECT_DOUBLE_EQ(c->x, 1000 + distancia);
    EXPECT_DOUBLE_EQ(c->hs, 0);
}

INSTANTIATE_TEST_SUITE_P(Cristais, Deslize,
                         ::testing::Values(std::pair{0.0, 0.0}, std::pair{10.0, 55.0},
                                           std::pair{-10.0, -55.0}, std::pair{18.0, 171.0}));

TEST(Cristal, AWallStopsTheSlideAtOnce) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Vermelho>(1000, 500);
    f.solido(1052 + 20, 300, 70, 400);  // 20 px beyond the crystal's box
    c->hs = 18;
    f.quadros(30);
    EXPECT_DOUBLE_EQ(c->bbox().right, 1072);
    EXPECT_DOUBLE_EQ(c->hs, 0);
}

TEST(Cristal, TheRedCrystalRisesAndThenBobs) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Vermelho>(1000, 500);
    f.quadros(59);
    EXPECT_DOUBLE_EQ(c->y, 500 - 4 * 59);
    f.quadro();  // the first turn, after a second
    EXPECT_DOUBLE_EQ(c->vspeed, 2);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(c->vspeed, -2);
}

TEST(Cristal, TheGreenCrystalWaitsASecondThenBobs) {
    FaseObjetos f;
    auto* c = f.criar<game::Cristal_Verde>(1000, 500);
    f.quadros(59);
    EXPECT_DOUBLE_EQ(c->y, 500);
    f.quadro();
    EXPECT_DOUBLE_EQ(c->vspeed, -2);
}

TEST(Cristal, TakingTheRedCrystalGivesFireAndItsTint) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao);
    const engine::InstanceId c = f.criar<game::Cristal_Vermelho>(1000, kChao - 45)->id();
    f.quadro();
    EXPECT_TRUE(f.removido(c));
    EXPECT_EQ(j->power_up, game::Poder::Vermelho);
    EXPECT_EQ(j->cor, (engine::Color{241, 165, 115}));
    EXPECT_EQ(f.tocados("snd_Power_Up"), 1);
}

TEST(Cristal, TheLastCrystalTakenWins) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao, game::Poder::Vermelho);
    game::Pegar_Cristal(*j, game::Cristal::Verde);
    EXPECT_EQ(j->power_up, game::Poder::Verde);
    EXPECT_EQ(j->cor, (engine::Color{171, 225, 147}));
    game::Pegar_Cristal(*j, game::Cristal::Iluminacao);
    EXPECT_EQ(j->power_up, game::Poder::Luz);
    EXPECT_EQ(j->cor, engine::kBlack);
}

TEST(Cristal, TheStarLeavesThePowerAndLastsFifteenSeconds) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao, game::Poder::Azul);
    const engine::Color cor = j->cor;
    game::Pegar_Cristal(*j, game::Cristal::Estrela);
    EXPECT_EQ(j->estrela, 1);
    EXPECT_EQ(j->alarm[game::TimerJogador::Estrela], 15 * 60);
    EXPECT_EQ(j->power_up, game::Poder::Azul);
    EXPECT_EQ(j->cor, cor);
}

TEST(Cristal, AHitTakesThePowerInsteadOfTheLife) {
    FaseObjetos f;
    Jogador* j = f.jogador(0, 1000, kChao);
    game::Pegar_Cristal(*j, game::Cristal::Amarelo);
    engine::Instance* alguem = f.criar("Inimigo_Destruido", 900, kChao - 45);
    game::Jogador_Atingido(*j, *alguem);
    EXPECT_EQ(j->power_up, game::Poder::Nenhum);
    EXPECT_EQ(j->cor, j->cor_personagem);
    EXPECT_FALSE(f.removido(j->id()));
}

TEST(CristalEstrela, RunsRightBouncingAndTurnsBeforeAWall) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1500, kChao - 300, 70, 300);
    auto* c = f.criar<game::Cristal_Estrela>(1000, kChao - 100);
    EXPECT_DOUBLE_EQ(c->hs, 7);
    EXPECT_DOUBLE_EQ(c->vs, -10);
    bool quicou = false;
    double mais_a_direita = 0;
    for (int i = 0; i < 200; ++i) {
        f.quadro();
        quicou |= c->vs == -12;
        mais_a_direita = std::max(mais_a_direita, c->bbox().right);
    }
    EXPECT_TRUE(quicou);
    EXPECT_LT(mais_a_direita, 1500);
    EXPECT_GT(mais_a_direita, 1500 - 15);
    EXPECT_DOUBLE_EQ(std::fabs(c->hs), 7);
    EXPECT_LE(c->bbox().bottom, kChao);
}

TEST(GanhouVida, RisesAndFadesAway) {
    FaseObjetos f;
    auto* g = f.criar<game::Ganhou_Vida>(1000, 500);
    const engine::InstanceId g_id = g->id();
    EXPECT_EQ(f.tocados("snd_Vida"), 1);
    f.quadros(120);
    EXPECT_DOUBLE_EQ(g->y, 380);
    EXPECT_NEAR(g->image_alpha, 0.9, 1e-9);
    f.quadros(9);
    EXPECT_NEAR(g->image_alpha, 0, 1e-9);
    EXPECT_FALSE(f.removido(g_id));
    f.quadro();
    EXPECT_TRUE(f.removido(g_id));
}

}  // namespace
