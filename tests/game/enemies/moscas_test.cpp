/*
 * Times the flights of three kinds of fly: a patrol, a dash at a player in range and a diagonal
 * dart. Fly and Mosca2 are read through the engine's motion (hspeed, vspeed, speed()), Mosca3
 * through hs and vs. The timed tests run up to the last frame before a change, check that nothing
 * has happened yet, and then run the frame that brings it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/enemies/fly.hpp"
#include "game/enemies/mosca2.hpp"
#include "game/enemies/mosca3.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Fly;
using game::Mosca2;
using game::Mosca3;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;

// The direction of the engine motion, in degrees, 0 to the right and 90 up.
double rumo(const engine::Instance& i) {
    return std::atan2(-i.vspeed, i.hspeed) * 180 / M_PI;
}
// Same convention as rumo: y grows downward, so de.y - para.y is positive when the target is
// higher, and the two angles can be compared.
double rumo_para(const engine::Instance& de, const engine::Instance& para) {
    return std::atan2(de.y - para.y, para.x - de.x) * 180 / M_PI;
}

TEST(Fly, PlacedAtRestItWaitsTwoSecondsThenPatrolsTwoSecondsEachWay) {
    FaseObjetos f;
    auto* m = f.criar<Fly>(2000, 500);
    f.quadros(119);
    EXPECT_DOUBLE_EQ(m->hspeed, 0);
    EXPECT_DOUBLE_EQ(m->x, 2000);
    f.quadro();
    EXPECT_DOUBLE_EQ(m->hspeed, -7);
    EXPECT_DOUBLE_EQ(m->image_xscale, -1);
    double menor = m->x, maior = m->x;
    for (int i = 0; i < 120; ++i) {
        f.quadro();
        // get() yields the plain double that std::min needs here, as both its arguments must have
        // the same type.
        menor = std::min(menor, m->x.get());
    }
    EXPECT_DOUBLE_EQ(m->hspeed, 7);
    EXPECT_DOUBLE_EQ(m->image_xscale, 1);
    // These 240 frames hold a run back and another one out; the extremes then show 120 moves of 7
    // px, down to 1160, and a return to exactly 2000.
    for (int i = 0; i < 240; ++i) {
        f.quadro();
        menor = std::min(menor, m->x.get());
        maior = std::max(maior, m->x.get());
    }
    EXPECT_DOUBLE_EQ(menor, 2000 - 7 * 120);
    EXPECT_DOUBLE_EQ(maior, 2000);
}

TEST(Fly, FliesThroughWalls) {
    FaseObjetos f;
    f.solido(1900, 400, 70, 200);
    auto* m = f.criar<Fly>(2000, 500);
    m->hspeed = -7;  // as a level may place it
    f.quadros(60);
    EXPECT_DOUBLE_EQ(m->x, 2000 - 7 * 60);
}

// A player left invisible, whom nothing can hurt, 890 px ahead: the whole dash, through the
// player's place and as far beyond, stays within its range.
TEST(Mosca2, RestsASecondThenDashesStraightAtWhereThePlayerStoodForThreeSeconds) {
    FaseObjetos f;
    f.chao(kChao);
    auto* m = f.criar<Mosca2>(2000, 955);
    game::Jogador* j = f.jogador(0, 1110, kChao);
    j->visible = false;
    f.quadros(60);
    EXPECT_DOUBLE_EQ(m->speed(), 0);
    f.quadro();
    EXPECT_NEAR(m->speed(), 10, 1e-9);
    EXPECT_NEAR(rumo(*m), rumo_para(*m, *j), 1e-9);
    const double rumo0 = rumo(*m);
    // The dash clock starts in the timer phase that ends the wait, and counts down in it too.
    f.quadros(178);
    EXPECT_NEAR(m->speed(), 10, 1e-9);
    EXPECT_NEAR(rumo(*m), rumo0, 1e-9);  // on past the player, not back at it
    EXPECT_LT(m->x, j->x - 800);
    f.quadro();
    EXPECT_DOUBLE_EQ(m->speed(), 0);
    int quadros = 0;
    while (m->speed() == 0 && quadros < 200) {
        f.quadro();
        ++quadros;
    }
    EXPECT_EQ(quadros, 61);  // the next dash, a second after the stop
    EXPECT_GT(m->hspeed, 0);
}

TEST(Mosca2, ADashRunsItsCourseAfterThePlayerLeavesItsRangeAndThenItWaits) {
    FaseObjetos f;
    f.chao(kChao);
    auto* m = f.criar<Mosca2>(2000, 500);
    game::Jogador* j = f.jogador(0, 1500, kChao);
    j->visible = false;
    f.quadros(61);
    ASSERT_NEAR(m->speed(), 10, 1e-9);
    // The dash goes left, away from 3900, so the player is still far more than 900 px off when it
    // ends.
    j->x = 3900;
    f.quadros(178);
    EXPECT_NEAR(m->speed(), 10, 1e-9);
    f.quadro();
    EXPECT_DOUBLE_EQ(m->speed(), 0);
    const double x = m->x;
    f.quadros(200);
    EXPECT_DOUBLE_EQ(m->x, x);
    EXPECT_EQ(m->alarm[0], 2);  // held there while nobody is in range
}

TEST(Mosca2, WithoutAPlayerWithin900PxItStaysAndDashesWithinTwoFramesOfOneComingIn) {
    FaseObjetos f;
    f.chao(kChao);
    auto* m = f.criar<Mosca2>(2000, 955);
    game::Jogador* j = f.jogador(0, 1000, kChao);  // 1000 px away
    f.quadros(200);
    EXPECT_DOUBLE_EQ(m->speed(), 0);
    EXPECT_DOUBLE_EQ(m->x, 2000);
    j->x = 1150;
    // 850 px is inside the range. The alarm that is held at 2 while nobody is near runs out in two
    // frames, so no full second of rest comes before this dash.
    f.quadros(2);
    EXPECT_NEAR(m->speed(), 10, 1e-9);
    EXPECT_LT(m->hspeed, 0);
}

TEST(Mosca3, OnScreenItDartsDiagonallyAtTheNearestPlayer) {
    struct Caso {
        double jogador_x, chao;
        double hs, vs;
    };
    for (const Caso& c :
         {Caso{1500, kChao, -8, 8}, Caso{2500, kChao, 8, 8}, Caso{1500, 400, -8, -8}}) {
        FaseObjetos f;
        f.solido(c.jogador_x - 100, c.chao, 200, 70);
        auto* m = f.criar<Mosca3>(2000, 700);
        f.jogador(0, c.jogador_x, c.chao);
        f.world->view().area = {1000, 0, 1920, 1080};
        f.quadro();
        EXPECT_DOUBLE_EQ(m->hs, c.hs) << c.jogador_x << " " << c.chao;
        EXPECT_DOUBLE_EQ(m->vs, c.vs) << c.jogador_x << " " << c.chao;
        EXPECT_EQ(m->image_xscale, c.hs > 0 ? 1 : -1);
        // The alarm may get one of four values, which are 1, 1.5, 2 or 2.5 seconds in frames; the
        // test accepts each of them.
        const int dardo = m->alarm[0];
        EXPECT_TRUE(dardo == 60 || dardo == 90 || dardo == 120 || dardo == 150) << dardo;
    }
}

TEST(Mosca3, OffScreenItDoesNotDart) {
    FaseObjetos f;
    f.chao(kChao);
    auto* m = f.criar<Mosca3>(3500, 700);
    f.jogador(0, 1500, kChao);
    f.world->view().area = {0, 0, 1920, 1080};
    f.quadros(30);
    EXPECT_DOUBLE_EQ(m->hs, 0);
    EXPECT_DOUBLE_EQ(m->x, 3500);
    EXPECT_EQ(m->alarm[0], -1);
}

TEST(Mosca3, BouncesOffAWallAndTurns) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1800, 0, 70, kChao);  // its right side at 1870
    auto* m = f.criar<Mosca3>(1910, 600);
    f.jogador(0, 1000, kChao);
    f.quadro();
    // Without this, a fly already going right would skip the loop and pass the checks after it
    // with no bounce. From 1910 the wall is 40 px away, at most five steps of 8 px, so ten frames
    // are enough.
    ASSERT_DOUBLE_EQ(m->hs, -8);
    for (int i = 0; i < 10 && m->hs < 0; ++i) {
        f.quadro();
        EXPECT_GE(m->bbox().left, 1870);
    }
    EXPECT_DOUBLE_EQ(m->hs, 8);
    EXPECT_DOUBLE_EQ(m->image_xscale, 1);
}

}  // namespace
