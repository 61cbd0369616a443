#include <gtest/gtest.h>

#include "game/enemies/rato.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Rato;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
constexpr double kPes = 25;  // the rat's box below its origin
constexpr double kTopo = 17;

// How far a rat charges at a standing player, by where the player stands.
struct Investida {
    double dx;     // the player's x from the rat's
    double hs;     // the rat's speed when it has looked
    double olhar;  // its facing
};

class RatoInveste : public ::testing::TestWithParam<Investida> {};

TEST_P(RatoInveste, LooksEveryTwoSecondsAndChargesAPlayerInReach) {
    const Investida& caso = GetParam();
    FaseObjetos f;
    f.chao(kChao);
    auto* r = f.criar<Rato>(1000, kChao - kPes);
    f.jogador(0, 1000 + caso.dx, kChao);
    f.quadros(119);
    EXPECT_DOUBLE_EQ(r->hs, 0);
    f.quadro();
    EXPECT_DOUBLE_EQ(r->hs, caso.hs);
    EXPECT_DOUBLE_EQ(r->image_xscale, caso.olhar);
    EXPECT_EQ(r->alarm[game::TimerRato::Procurar], 120);
}

INSTANTIATE_TEST_SUITE_P(Alcance, RatoInveste,
                         ::testing::Values(Investida{-250, -6, -1}, Investida{250, 6, 1},
                                           Investida{-400, 0, 1}, Investida{400, 0, 1}));

TEST(Rato, DashesFromUnderAFallingPlayerForOneSecond) {
    FaseObjetos f;
    f.chao(kChao);
    auto* r = f.criar<Rato>(1000, kChao - kPes);
    game::Jogador* j = f.jogador(0, 990, kChao - kPes - kTopo - 90);  // 90 px over its back
    j->vs = 1;
    j->pulo = 1;
    f.quadro();
    EXPECT_DOUBLE_EQ(r->hs, 15);            // away from the player, on its left
    EXPECT_DOUBLE_EQ(r->image_xscale, -1);  // looking at it
    EXPECT_EQ(r->alarm[game::TimerRato::Procurar], -1);
    EXPECT_DOUBLE_EQ(r->friccao, 1);
    f.quadros(10);
    EXPECT_GT(r->x, 1100);
    f.quadros(60);  // a second after the player last fell over it
    EXPECT_DOUBLE_EQ(r->friccao, 0);
    EXPECT_DOUBLE_EQ(r->hs, -6);  // it looked again at once, and charges the player
    EXPECT_GT(r->alarm[game::TimerRato::Procurar], 100);
}

TEST(Rato, APlayerRisingOverItIsNoReasonToDash) {
    FaseObjetos f;
    f.chao(kChao);
    auto* r = f.criar<Rato>(1000, kChao - kPes);
    game::Jogador* j = f.jogador(0, 1000, kChao - kPes - kTopo - 60);
    j->vs = -10;
    j->pulo = 1;
    f.quadro();
    EXPECT_DOUBLE_EQ(r->hs, 0);
    EXPECT_EQ(r->alarm[game::TimerRato::Esquiva], -1);
}

TEST(Rato, ChargingIntoAWallTurnsItBackWithoutTurningRound) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(800, kChao - 140, 70, 140);
    auto* r = f.criar<Rato>(1000, kChao - kPes);
    f.jogador(0, 1200, kChao);  // behind it, so it charges right
    f.quadros(120);
    r->hs = -6;
    f.quadros(30);  // to the wall at 870 and back
    EXPECT_DOUBLE_EQ(r->hs, 6);
    EXPECT_DOUBLE_EQ(r->image_xscale, 1);
}

}  // namespace
