#include <gtest/gtest.h>

#include "game/enemies/caracol.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Caracol;
using objetostest::FaseObjetos;

constexpr double kChao = 1000;
// The snail's box reaches 30 px below its origin and 32 px to each side.
constexpr double kPes = 30, kMeio = 32;

TEST(Caracol, FirstTurnWalksLeftWhateverItFaces) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(2000, kChao - kPes);
    c->image_xscale = -1;
    f.quadro();
    EXPECT_DOUBLE_EQ(c->hs, -3);
    EXPECT_DOUBLE_EQ(c->image_xscale, 1);  // facing right while walking left
    EXPECT_DOUBLE_EQ(c->x, 1997);
    f.quadros(10);
    EXPECT_DOUBLE_EQ(c->x, 1967);
}

TEST(Caracol, TurnsEveryTwoSeconds) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(2000, kChao - kPes);
    f.quadro();
    f.quadros(119);
    EXPECT_DOUBLE_EQ(c->hs, -3);
    f.quadro();
    EXPECT_DOUBLE_EQ(c->hs, 3);
    EXPECT_DOUBLE_EQ(c->image_xscale, 1);
}

TEST(Caracol, TurnsAtAWallAndRestartsItsClock) {
    FaseObjetos f;
    f.chao(kChao);
    f.solido(1900, kChao - 140, 70, 140);  // its right side at 1970
    auto* c = f.criar<Caracol>(1970 + kMeio + 6, kChao - kPes);
    f.quadros(2);  // 3 px, then 3 more up to the wall
    EXPECT_DOUBLE_EQ(c->bbox().left, 1970);
    f.quadro();  // the first pixel is blocked, the other two go back
    EXPECT_DOUBLE_EQ(c->hs, 3);
    EXPECT_DOUBLE_EQ(c->bbox().left, 1972);
    EXPECT_EQ(c->alarm[0], 120);
}

TEST(Caracol, TurnsAtALedge) {
    FaseObjetos f;
    f.solido(1000, kChao, 1000, 70);  // ground from 1000 to 2000
    auto* c = f.criar<Caracol>(1000 + kMeio + 4, kChao - kPes);
    f.quadros(3);
    EXPECT_DOUBLE_EQ(c->hs, 3);
    EXPECT_DOUBLE_EQ(c->image_xscale, 1);
    EXPECT_GE(c->bbox().left, 1000);
    f.quadros(100);
    EXPECT_GE(c->bbox().left, 1000);
    EXPECT_LE(c->bbox().right, 2000);
    EXPECT_DOUBLE_EQ(c->y, kChao - kPes);
}

TEST(Caracol, InTheAirHeadsLeftAndLands) {
    FaseObjetos f;
    f.chao(kChao);
    auto* c = f.criar<Caracol>(2000, 500);
    f.quadros(3);
    EXPECT_DOUBLE_EQ(c->hs, -3);
    EXPECT_DOUBLE_EQ(c->image_xscale, -1);
    f.quadros(60);
    EXPECT_DOUBLE_EQ(c->bbox().bottom, kChao);
    EXPECT_DOUBLE_EQ(c->vs, 1);
}

}  // namespace
