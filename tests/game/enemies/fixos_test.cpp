/*
 * Checks a group of ground enemies and hazards, each alone in a small stage. One table compares
 * every listed type's contact rule and ball immunity without running a frame. The other tests step
 * the stage and compare positions, speeds and timers at chosen frames, mostly just before and
 * after a change of state. Rows grow downward, so a negative vertical speed is a rise and the
 * smallest y is the highest point.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "game/enemies/barnacle.hpp"
#include "game/enemies/barnacle_doce.hpp"
#include "game/enemies/caracol_casco.hpp"
#include "game/enemies/half_spinner.hpp"
#include "game/enemies/poker.hpp"
#include "game/enemies/spinner.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Inimigo_Pai;
using game::RegraContato;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

// Every ground enemy's row of the contact rules and its answer to fire and ice balls.
struct Familia {
    const char* tipo;
    RegraContato regra;
    bool imune;
};

class RegrasPorTipo : public ::testing::TestWithParam<Familia> {};

TEST_P(RegrasPorTipo, ItsRowOfTheRulesAndItsAnswerToShots) {
    FaseObjetos f;
    // Created by name as a plain instance; the cast holds because every type in the table is an
    // enemy built on Inimigo_Pai.
    auto* e = static_cast<Inimigo_Pai*>(f.criar(GetParam().tipo, 3000, 500));
    EXPECT_EQ(e->regra(), GetParam().regra);
    EXPECT_EQ(e->imune_a_bolas(), GetParam().imune);
}

// The two answers are independent: Half_Spinner and Barnacle_Doce cannot be stomped, yet balls
// affect them. The last argument names each case after its type, so a failure shows which enemy it
// was.
INSTANTIATE_TEST_SUITE_P(Terrestres, RegrasPorTipo,
                         ::testing::Values(Familia{"Caracol_Casco", RegraContato::Pisavel, false},
                                           Familia{"Rato", RegraContato::Pisavel, false},
                                           Familia{"Joaninha", RegraContato::Pisavel, false},
                                           Familia{"Slime", RegraContato::Pisavel, false},
                                           Familia{"Slime_Azul", RegraContato::Pisavel, false},
                                           Familia{"Gosma_Teto", RegraContato::Pisavel, false},
                                           Familia{"Gosma_Rolante", RegraContato::Pisavel, false},
                                           Familia{"Poker", RegraContato::Impisavel, true},
                                           Familia{"Spinner", RegraContato::Impisavel, true},
                                           Familia{"Half_Spinner", RegraContato::Impisavel, false},
                                           Familia{"Barnacle", RegraContato::Impisavel, true},
                                           Familia{"Barnacle_Doce", RegraContato::Impisavel,
                                                   false}),
                         [](const auto& info) { return std::string(info.param.tipo); });

TEST(CaracolCasco, RollsAtItsSpeedAndTurnsAtALedgeBeforeFalling) {
    FaseObjetos f;
    f.solido(1000, kChao, 400, 70);
    auto* c = f.criar<game::Caracol_Casco>(1350, kChao - 28);
    c->hs = 6;
    f.quadro();
    EXPECT_DOUBLE_EQ(c->x, 1356);
    // The shell turns two degrees for each px it rolls: 6 px to the right give -12.
    EXPECT_DOUBLE_EQ(c->angulo, -12);
    // Without a turn, ten frames of 6 px would put its origin at 1410, beyond the ground's end at
    // 1400.
    f.quadros(9);
    EXPECT_DOUBLE_EQ(c->hs, -6);
    EXPECT_LT(c->x, 1370);
    EXPECT_LE(c->bbox().right, 1400);
    EXPECT_DOUBLE_EQ(c->bbox().bottom, kChao);
}

TEST(Poker, WaitsHiddenRisesWaitsAndSinks) {
    FaseObjetos f;
    auto* p = f.criar<game::Poker>(1000, 1070);
    // The top of the rise is row 1002, 68 px above the start.
    EXPECT_DOUBLE_EQ(p->yfinal, 1070 - 70 + 2);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(p->vspeed, -3);
    EXPECT_EQ(p->image_index, 1);
    f.quadros(30);  // 68 px up at 3 a frame
    EXPECT_DOUBLE_EQ(p->vspeed, 0);
    // Steps of 3 cannot land on 68 exactly, as 22 make 66 and 23 make 69. The checks here and at
    // the bottom therefore accept a small overshoot.
    EXPECT_LE(p->y, p->yfinal);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(p->vspeed, 3);
    f.quadros(30);
    EXPECT_DOUBLE_EQ(p->vspeed, 0);
    EXPECT_GE(p->y, 1070);
    // A running timer at the bottom shows that the cycle will start over.
    EXPECT_GT(p->alarm[game::Poker::kTimerSubir], 0);
}

// Each saw behaviour from rest, in a box 400 px wide and 400 px high.
struct Serra {
    int comportamento;
    // How many frames to run before the speeds below are expected.
    int quadros;
    double hs, vs;
};

class SpinnerAnda : public ::testing::TestWithParam<Serra> {};

TEST_P(SpinnerAnda, BouncesInItsBox) {
    const Serra& caso = GetParam();
    FaseObjetos f;
    f.solido(600, 200, 500, 70);
    f.solido(600, 670, 500, 70);
    f.solido(600, 270, 70, 400);
    f.solido(1030, 270, 70, 400);
    // The walls leave x 670 to 1030 and y 270 to 670 free, and the saw starts at the centre.
    auto* s = f.criar<game::Spinner>(850, 470);
    // Set before the first frame, so the saw's whole movement follows the chosen behaviour.
    s->comportamento = caso.comportamento;
    f.quadros(caso.quadros);
    EXPECT_DOUBLE_EQ(s->hs, caso.hs);
    EXPECT_DOUBLE_EQ(s->vs, caso.vs);
    EXPECT_GT(f.tocados("snd_Spinner"), 0);
    // The saw turns 16 degrees a frame even while it rests. Both sides are reduced to one turn,
    // since the angle may or may not be wrapped: 121 frames give -1936, which is -136.
    EXPECT_DOUBLE_EQ(std::fmod(s->image_angle, 360), std::fmod(-16.0 * caso.quadros, 360));
}

// Behaviour 0 rests for about two seconds and then drops, 1 starts upward and 2 starts to the
// right. At 8 px a frame, 30 frames make 240 px, more than the 200 px up or 180 px aside from the
// centre, so the later cases see the speed reversed.
INSTANTIATE_TEST_SUITE_P(Tres, SpinnerAnda,
                         ::testing::Values(Serra{0, 119, 0, 0}, Serra{0, 121, 0, 8},
                                           Serra{0, 145, 0, -8}, Serra{1, 2, 0, -8},
                                           Serra{1, 30, 0, 8}, Serra{2, 2, 8, 0},
                                           Serra{2, 30, -8, 0}));

TEST(HalfSpinner, HurtsAPlayerTouchingItUnlessStarPowered) {
    // Each value gets a fresh stage, so the hurt from the first pass cannot carry over into the
    // second.
    for (int estrela : {0, 1}) {
        FaseObjetos f;
        f.chao(kChao);
        f.criar<game::Half_Spinner>(1000, kChao);
        game::Jogador* j = f.jogador(0, 1000, kChao, game::Poder::Vermelho);
        j->estrela = estrela;
        f.quadro();
        EXPECT_EQ(j->power_up, estrela ? game::Poder::Vermelho : game::Poder::Nenhum) << estrela;
    }
}

TEST(Barnacle, RisesAHundredPixelsCoastsAndFallsBackToRiseAgain) {
    FaseObjetos f;
    auto* b = f.criar<game::Barnacle>(1000, 900);
    f.quadros(17);
    // 102 px in 17 frames is 6 px a frame, and the first position past the 100 px mark.
    EXPECT_DOUBLE_EQ(b->y, 900 - 102);
    EXPECT_DOUBLE_EQ(b->tempVs, 1);
    double topo = b->y.get();
    for (int i = 0; i < 40; ++i) {
        f.quadro();
        topo = std::min(topo, b->y.get());
    }
    // It keeps rising after the 102 px, but by less than 28 px more.
    EXPECT_LT(topo, 900 - 102);
    EXPECT_GT(topo, 900 - 130);
    EXPECT_LE(b->y, 900 + 16);
    EXPECT_GE(b->y, topo);
}

// The candy the biters hunt stands in here as a plain thing with a look.
struct Doce_Teste : engine::Instance {};
// The biter receives its candy through alvo.id, so any registered instance with a sprite can
// serve.
const engine::TypeDef<Doce_Teste> doce_def{"Teste_Doce", "",
                                           [](auto& t) { t.sprite("spr_Doce_Lerdeza"); }};

TEST(BarnacleDoce, WaitsForItsCandyThenFliesAtItAndEatsIt) {
    FaseObjetos f;
    auto* b = f.criar<game::Barnacle_Doce>(1000, 1000);
    f.quadros(5);
    EXPECT_EQ(b->direcao, 0);
    EXPECT_DOUBLE_EQ(b->speed(), 0);
    auto* doce = f.criar<Doce_Teste>(1300, 600);
    const engine::InstanceId doce_id = doce->id();
    b->alvo.id = doce_id;
    f.quadro();
    EXPECT_EQ(b->direcao, 1);
    EXPECT_NEAR(b->speed(), 10, 1e-9);
    // The candy is 300 px to the right and 400 px up, 500 px away in a straight line. A speed of
    // 10 splits into 10 * 300 / 500 = 6 across and 8 up.
    EXPECT_NEAR(b->hspeed, 6, 1e-9);
    EXPECT_NEAR(b->vspeed, -8, 1e-9);
    EXPECT_EQ(b->alarm[game::Barnacle_Doce::kTimerVida], 1200);
    // 500 px at 10 a frame take 50 frames at most.
    f.quadros(60);
    EXPECT_TRUE(f.removido(doce_id));
}

TEST(BarnacleDoce, IsGoneTwentySecondsAfterItSetOff) {
    FaseObjetos f;
    auto* b = f.criar<game::Barnacle_Doce>(1000, 1000);
    const engine::InstanceId id = b->id();
    // The candy is 800 px straight up and is reached long before the time is over, so eating it
    // does not end the biter's life early.
    b->alvo.id = f.criar<Doce_Teste>(1000, 200)->id();
    // The first frame sets the life timer to 1200 as the biter sets off, so the removal falls on
    // frame 1201.
    f.quadros(1200);
    EXPECT_FALSE(f.removido(id));
    f.quadro();
    EXPECT_TRUE(f.removido(id));
}

}  // namespace
