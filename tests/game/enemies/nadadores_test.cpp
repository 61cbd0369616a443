/*
 * Runs a leaping piranha, a fish with four ways of swimming and two kinds of frog through timed
 * scenes, in open space or in the pool that piscina builds. Behaviour is chosen by setting fields
 * right after creation, before the first frame. Peixe_1 and Sapo_Nadador stay at ativado 0 until
 * the view reaches them, so several tests place the view themselves. A jumping frog that enters
 * water is replaced by a new swimming one, which that test has to look up by type.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/peixe_1.hpp"
#include "game/enemies/piranha.hpp"
#include "game/enemies/sapo_nadador.hpp"
#include "game/enemies/sapo_pulador.hpp"
#include "game/objects/fase_objetos.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace {

using game::Jogador;
using game::Peixe_1;
using game::Piranha;
using game::Sapo_Nadador;
using game::Sapo_Pulador;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

// A floor with a pool let into it from x = 1400 to 2000: its bottom 210 px down and the water
// surface, a strip, 35 px under the floor's top.
void piscina(FaseObjetos& f) {
    f.solido(0, kChao, 1400, 400);
    f.solido(2000, kChao, 2000, 400);
    f.solido(1400, kChao + 210, 600, 190);
    engine::Instance* agua = f.criar("Nadando", 1400, kChao + 35);
    // The strip is 70 px wide at scale 1, so 600 / 70 stretches it over the whole pool.
    agua->image_xscale = 600.0 / 70;
    agua->image_yscale = 1;
}

TEST(Piranha, WaitsASecondBelowThenLeapsAt50AndFallsBackHeadFirst) {
    FaseObjetos f;
    auto* p = f.criar<Piranha>(2000, 1500);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(p->y, 1500);
    f.quadro();  // the leap starts a pixel above the low point
    EXPECT_DOUBLE_EQ(p->y, 1499);
    EXPECT_DOUBLE_EQ(p->vs, -50);
    f.quadro();
    EXPECT_DOUBLE_EQ(p->y, 1449);
    double alto = p->y;
    bool de_cabeca_para_baixo = false;
    // The alarm is -1 during the leap and is set again when the next wait starts, which ends the
    // loop; 150 frames are the limit in case it never does.
    for (int i = 0; i < 150 && p->alarm[0] == -1; ++i) {
        f.quadro();
        alto = std::min(alto, p->y.get());
        de_cabeca_para_baixo |= p->image_yscale < 0 && p->vs > 0;
        EXPECT_LE(p->vs, 30);
    }
    // The speed drops by 1 a frame, so the climb from 1499 is 50 + 49 + ... + 1 = 1275 px, up to y
    // = 224.
    EXPECT_DOUBLE_EQ(alto, 1499 - 50 * 51 / 2);
    EXPECT_TRUE(de_cabeca_para_baixo);
    EXPECT_GE(p->y, 1500);  // back down, waiting again
    EXPECT_EQ(p->alarm[0], 60);
    EXPECT_DOUBLE_EQ(p->image_yscale, 1);
}

TEST(Piranha, APlacedLeapHeightIsItsJumpSpeed) {
    FaseObjetos f;
    auto* p = f.criar<Piranha>(2000, 1500);
    p->alturaPulo = 22;
    // 61 frames bring it to the start of the leap at 1499, and the 62nd moves it by the full first
    // step of 22 px.
    f.quadros(62);
    EXPECT_DOUBLE_EQ(p->y, 1499 - 22);
}

struct Toque {
    bool estrela, segurado;
    bool derrota;
};

class PiranhaToque : public ::testing::TestWithParam<Toque> {};

// Falling onto it, walking into it: only the star or a cutscene's hold defeats it.
TEST_P(PiranhaToque, OnlyTheStarOrAHoldDefeatsIt) {
    const Toque& c = GetParam();
    // Each row is tried twice, in a new world: from above with the contact function called
    // directly, and from the side through a whole frame.
    for (bool de_cima : {true, false}) {
        FaseObjetos f;
        auto* p = f.criar<Piranha>(2000, 900);
        const engine::InstanceId id = p->id();
        Jogador* j =
            f.jogador(0, 2000, p->bbox().bottom - (de_cima ? 20 : 0), game::Poder::Vermelho);
        j->vs = de_cima ? 5 : 0;
        j->estrela = c.estrela;
        if (c.segurado) j->set_timer(game::TimerJogador::Congelado, 1);
        if (de_cima)
            game::Contato_Jogador_Inimigo(*j, *p);
        else
            f.quadro();  // the engine's contact event
        // After the direct call no frame has run, so the piranha may only be marked as removed;
        // after a frame its id is gone. The id is asked first, so p is not read once that is true.
        EXPECT_EQ(f.removido(id) || p->removed(), c.derrota) << de_cima;
        EXPECT_EQ(j->power_up == game::Poder::Nenhum, !c.derrota) << de_cima;
        if (c.derrota) {
            EXPECT_EQ(f.quantos("Inimigo_Destruido"), 1) << de_cima;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PiranhaToque,
                         ::testing::Values(Toque{false, false, false}, Toque{true, false, true},
                                           Toque{false, true, true}));

TEST(Piranha, NoBallBreaksOnIt) {
    FaseObjetos f;
    EXPECT_FALSE(f.criar<Piranha>(2000, 900)->imune_a_bolas());
}

// Steadily (0) and in dashes (1) it swims to a side of the view and turns there, whatever
// lies beyond.
TEST(Peixe_1, OnScreenItNeverLeavesTheViewSideways) {
    for (int comportamento : {0, 1, 3}) {
        FaseObjetos f;
        f.world->view().area = {1000, 200, 1920, 1080};
        // Each starts near the side it swims to first: 2800 is 120 px from the right edge at 2920,
        // and behaviour 3, which sets out to the left, starts 200 px from the edge at 1000. Even
        // at 4 px a frame that takes about 50 of the 300 frames.
        auto* p = f.criar<Peixe_1>(comportamento == 3 ? 1200 : 2800, 800);
        p->comportamento = comportamento;
        bool virou = false;
        for (int i = 0; i < 300; ++i) {
            f.quadro();
            EXPECT_GT(p->bbox().left, 1000) << comportamento << " " << i;
            EXPECT_LT(p->bbox().right, 2920) << comportamento << " " << i;
            virou |= p->image_xscale < 0;
        }
        EXPECT_TRUE(virou) << comportamento;
        EXPECT_EQ(p->ativado, 1);
    }
}

TEST(Peixe_1, SwimsAtFiveOrDashesAtFifteenSlowingByAThird) {
    FaseObjetos f;
    auto* nada = f.criar<Peixe_1>(1000, 800);
    auto* dispara = f.criar<Peixe_1>(1000, 600);
    dispara->comportamento = 1;
    f.quadro();
    EXPECT_DOUBLE_EQ(nada->hs, 5);
    EXPECT_DOUBLE_EQ(dispara->hs, 15);
    f.quadro();
    EXPECT_DOUBLE_EQ(nada->x, 1005);
    // The first frame only sets the speed. In the second the fish moves by the full 15 and then
    // loses 0.3, so x is 1015 while hs is already 14.7.
    EXPECT_NEAR(dispara->hs, 14.7, 1e-9);
    EXPECT_DOUBLE_EQ(dispara->x, 1015);
    // Slowing from 15 by 0.3 takes 50 frames after the first, so frame 51 is where it would stand
    // still and a new dash begins.
    f.quadros(49);
    EXPECT_DOUBLE_EQ(dispara->hs, 15);  // stopped, and off again
}

TEST(Peixe_1, AsleepOffScreenItDoesNotMove) {
    FaseObjetos f;
    auto* p = f.criar<Peixe_1>(3500, 800);
    f.quadros(60);
    EXPECT_EQ(p->ativado, 0);
    EXPECT_DOUBLE_EQ(p->x, 3500);
}

TEST(Peixe_1, PatrolsTurningEveryTwoSeconds) {
    FaseObjetos f;
    auto* p = f.criar<Peixe_1>(1500, 800);
    p->comportamento = 2;
    f.quadros(120);
    EXPECT_DOUBLE_EQ(p->hs, 0);
    f.quadro();
    EXPECT_DOUBLE_EQ(p->hs, -8);
    EXPECT_DOUBLE_EQ(p->image_xscale, -1);
    f.quadros(121);
    EXPECT_DOUBLE_EQ(p->hs, 8);
    EXPECT_DOUBLE_EQ(p->image_xscale, 1);
}

TEST(Peixe_1, SwimsUpAndDownInTwoSecondHalves) {
    FaseObjetos f;
    auto* p = f.criar<Peixe_1>(1500, 700);
    p->comportamento = 3;
    f.quadro();
    EXPECT_DOUBLE_EQ(p->hs, -4);
    f.quadros(120);
    EXPECT_DOUBLE_EQ(p->vs, 4);
    f.quadros(121);
    EXPECT_DOUBLE_EQ(p->vs, -4);
}

TEST(Peixe_1, AStarPlayerTouchingItDefeatsItWithItsOpacity) {
    FaseObjetos f;
    f.chao(kChao);
    auto* p = f.criar<Peixe_1>(1500, kChao - 40);
    const engine::InstanceId id = p->id();
    Jogador* j = f.jogador(0, 1500, kChao);
    j->estrela = 1;
    f.quadro();
    EXPECT_TRUE(f.removido(id));
    auto corpos = f.world->all_of<game::Inimigo_Destruido>();
    ASSERT_EQ(corpos.size(), 1u);
    EXPECT_DOUBLE_EQ(corpos[0]->image_alpha, 0.5);
}

TEST(Sapo_Pulador, LeapsAtAPlayerOnItsLineOfSightOnly) {
    struct Caso {
        double dx;
        bool salta;
    };
    // A player 100 px to the right is leapt at, one 100 px to the left or 300 px to the right is
    // not, so both side and distance count.
    for (const Caso& c : {Caso{100, true}, Caso{-100, false}, Caso{300, false}}) {
        FaseObjetos f;
        f.chao(kChao);
        auto* s = f.criar<Sapo_Pulador>(1000, kChao - 28);
        f.jogador(0, 1000 + c.dx, kChao)->visible = false;
        f.quadros(2);
        EXPECT_EQ(s->pulo, c.salta ? 1 : 0) << c.dx;
        if (!c.salta) continue;
        EXPECT_EQ(s->sprite_index, f.world->sprite("spr_Sapo_Nadando"));
        EXPECT_LT(s->y, kChao - 28);
    }
}

TEST(Sapo_Pulador, ALeapIntoWaterGoesOnAsASwimmingFrogOfTheSameSize) {
    for (double escala : {1.0, 1.5}) {
        FaseObjetos f;
        piscina(f);
        // The 28 px from floor to origin grow with the scale, so that the larger frog starts
        // standing on the floor and not in it.
        auto* s = f.criar<Sapo_Pulador>(1250, kChao - 28 * escala);
        s->image_xscale = escala;
        s->image_yscale = escala;
        s->pulo = 1;
        s->hs = 15;
        s->vs = -15;
        const engine::InstanceId id = s->id();
        for (int i = 0; i < 60 && !f.removido(id); ++i) f.quadro();
        ASSERT_TRUE(f.removido(id)) << escala;
        auto nadadores = f.world->all_of<Sapo_Nadador>();
        ASSERT_EQ(nadadores.size(), 1u) << escala;
        EXPECT_DOUBLE_EQ(nadadores[0]->image_xscale, escala);
        EXPECT_DOUBLE_EQ(nadadores[0]->image_yscale, escala);
        EXPECT_GT(nadadores[0]->x, 1400);
        EXPECT_EQ(nadadores[0]->nadando, 1);
    }
}

TEST(Sapo_Nadador, HangsStillUntilFirstOnScreen) {
    FaseObjetos f;
    auto* s = f.criar<Sapo_Nadador>(3000, 800);
    f.world->view().area = {0, 0, 1920, 1080};
    f.quadros(60);
    EXPECT_DOUBLE_EQ(s->y, 800);
    EXPECT_EQ(s->ativado, 0);
    EXPECT_DOUBLE_EQ(s->image_xscale, 2);  // its own size when nobody gives it one
    // The view now spans 2000 to 3920 and so holds the frog at 3000; one frame is enough to wake
    // it.
    f.world->view().area = {2000, 0, 1920, 1080};
    f.quadro();
    EXPECT_EQ(s->ativado, 1);
    f.quadros(10);
    EXPECT_GT(s->y, 800);  // sinking
    EXPECT_LE(s->vs, 5);
    EXPECT_DOUBLE_EQ(s->image_index, 1);
}

// The frog under the surface strokes toward the player every half second, upward only from
// at or below where it started, while its lower half is clear of the surface.
TEST(Sapo_Nadador, StrokesTowardTheNearestPlayerAndUpFromBelowItsStart) {
    FaseObjetos f;
    piscina(f);
    Jogador* j = f.jogador(0, 1300, kChao);
    j->visible = false;
    auto* s = f.criar<Sapo_Nadador>(1700, kChao + 120);
    s->image_xscale = s->image_yscale = 1;
    f.world->view().area = {0, 500, 1920, 1080};
    // Half a second is 30 frames without a stroke; the first one comes on the 31st.
    f.quadros(30);
    EXPECT_DOUBLE_EQ(s->hs, 0);
    f.quadro();
    EXPECT_DOUBLE_EQ(s->image_xscale, -1);
    EXPECT_LT(s->hs, 0);
    EXPECT_LT(s->vs, 0);  // sunk below its start, it strokes up
    EXPECT_DOUBLE_EQ(s->friccao, 0.3);
}

TEST(Sapo_Nadador, AboveWhereItStartedItStrokesOnlySideways) {
    FaseObjetos f;
    piscina(f);
    f.jogador(0, 1300, kChao)->visible = false;
    auto* s = f.criar<Sapo_Nadador>(1700, kChao + 120);
    s->image_xscale = s->image_yscale = 1;
    // The scene is otherwise that of the test before, so the missing upward stroke can only come
    // from yinicial.
    s->yinicial = kChao + 190;  // below the pool's bottom: it never sinks that far
    f.world->view().area = {0, 500, 1920, 1080};
    f.quadros(31);
    EXPECT_LT(s->hs, 0);
    EXPECT_GE(s->vs, 0);
}

}  // namespace
