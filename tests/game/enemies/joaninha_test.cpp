/*
 * Checks how Joaninha reacts to a player's distance and jumps, under two values of comportamento.
 * The tests place it on a floor with one player, run counted frames and read its alarms, where -1
 * means not running, along with its facing, its speed and pulo, which is 1 during a leap.
 */
#include <gtest/gtest.h>

#include "game/enemies/joaninha.hpp"
#include "game/objects/fase_objetos.hpp"

namespace {

using game::Joaninha;
using objetostest::FaseObjetos;
namespace T = game::TimerJoaninha;

constexpr double kChao = 1000;
constexpr double kPes = 25;

TEST(Joaninha, AHunterTurnsEverySecondUntilAPlayerIsNear) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<Joaninha>(1000, kChao - kPes);
    f.jogador(0, 2000, kChao);  // 1000 px away
    f.quadros(61);
    EXPECT_DOUBLE_EQ(b->image_xscale, -1);
    f.quadros(61);  // restarted the frame after it ran out
    EXPECT_DOUBLE_EQ(b->image_xscale, 1);
    EXPECT_EQ(b->alarm[T::Salto], -1);
    EXPECT_DOUBLE_EQ(b->x, 1000);
}

TEST(Joaninha, AHunterAimsHalfASecondAndLeapsAtThePlayerEverySecond) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<Joaninha>(1000, kChao - kPes);
    f.jogador(0, 1500, kChao);
    // 500 px is near enough where 1000 px was not: the turning stops and the aim begins, 30 frames
    // up to the leap.
    f.quadros(61);  // the first look
    EXPECT_EQ(b->alarm[T::Virar], -1);
    EXPECT_DOUBLE_EQ(b->image_xscale, 1);
    EXPECT_DOUBLE_EQ(b->image_speed, 0);
    f.quadros(30);
    EXPECT_EQ(b->pulo, 1);
    EXPECT_EQ(b->sprite_index, f.world->sprite("spr_Joaninha1_1"));
    EXPECT_DOUBLE_EQ(b->friccao, 0.3);
    EXPECT_LT(b->y, kChao - kPes);
    EXPECT_GT(b->x, 1000);
    EXPECT_GT(b->alarm[T::Salto], 50);  // the next leap
}

TEST(Joaninha, TheSecondKindJumpsWhenANearPlayerIsInTheAir) {
    FaseObjetos f;
    f.chao(kChao);
    auto* b = f.criar<Joaninha>(1000, kChao - kPes);
    b->comportamento = 1;
    game::Jogador* j = f.jogador(0, 800, kChao);
    f.quadros(5);
    EXPECT_DOUBLE_EQ(b->image_xscale, -1);
    EXPECT_EQ(b->pulo, 0);
    // Only the player's state changes here, so the jump in the very next frame can come from
    // nothing else.
    j->pulo = 1;
    j->vs = -10;
    f.quadro();
    EXPECT_EQ(b->pulo, 1);
    EXPECT_DOUBLE_EQ(b->vs, -12);
    f.quadros(40);
    EXPECT_EQ(b->pulo, 0);
    EXPECT_EQ(b->sprite_index, f.world->sprite("spr_Joaninha_1"));
}

}  // namespace
