#include <gtest/gtest.h>

#include "test_world.hpp"

// Instances move by their speeds, gravity and friction in the motion phase, which visits only
// those that may move: these tests stop and start them in every way a game does.

namespace {

struct T_Thing : engine::Instance {};
const engine::TypeDef<T_Thing> thing_def{"T_MotionThing", "",
                                         [](auto& t) { t.field("hspeed", &T_Thing::hspeed); }};

// Its speed is set before it belongs to a world, as a type's constructor does.
struct T_Launched : engine::Instance {
    T_Launched() {
        hspeed = 3;
        gravity = 0.5;
    }
};
const engine::TypeDef<T_Launched> launched_def{"T_MotionLaunched", ""};

TEST(Motion, SpeedAndGravitySetBeforeJoiningTheWorldMoveFromTheFirstFrame) {
    enginetest::TestWorld tw;
    auto* t = tw.world->create<T_Launched>(100, 100);
    tw.quadros(2);
    EXPECT_DOUBLE_EQ(t->x, 106);
    EXPECT_DOUBLE_EQ(t->y, 101.5);  // falls 0.5, then 1
}

TEST(Motion, WhatStoppedMovesAgainWhenGivenSpeedAnyWay) {
    struct Start {
        const char* how;
        void (*start)(engine::Instance&);
        double x, y;  // after one frame from (0, 0)
    };
    const Start kStarts[] = {
        {"hspeed", [](engine::Instance& i) { i.hspeed = 2; }, 2, 0},
        {"vspeed", [](engine::Instance& i) { i.vspeed = -2; }, 0, -2},
        {"motion_set", [](engine::Instance& i) { i.motion_set(0, 4); }, 4, 0},
        {"gravity", [](engine::Instance& i) { i.gravity = 1; }, 0, 1},
        {"its field set by name, as a room does",
         [](engine::Instance& i) { i.type().field("hspeed")->set(i, engine::Value{5.0}); }, 5, 0},
    };
    for (const Start& s : kStarts) {
        enginetest::TestWorld tw;
        auto* t = tw.make<T_Thing>(0, 0, tw.box32);
        t->hspeed = 1;
        tw.quadro();
        t->hspeed = 0;
        tw.quadros(3);  // still for long enough to leave the movers
        ASSERT_DOUBLE_EQ(t->x, 1) << s.how;
        s.start(*t);
        tw.quadro();
        EXPECT_DOUBLE_EQ(t->x, 1 + s.x) << s.how;
        EXPECT_DOUBLE_EQ(t->y, s.y) << s.how;
    }
}

TEST(Motion, FrictionStopsItAndAPushAfterwardsMovesItAgain) {
    enginetest::TestWorld tw;
    auto* t = tw.make<T_Thing>(0, 0, tw.box32);
    t->friction = 1;
    t->hspeed = 3;
    tw.quadros(5);
    EXPECT_DOUBLE_EQ(t->x, 2 + 1);  // 2, then 1, then stopped
    EXPECT_DOUBLE_EQ(t->hspeed, 0);
    t->vspeed = 2;
    tw.quadro();
    EXPECT_DOUBLE_EQ(t->y, 1);
}

TEST(Motion, ASwitchedOffMoverWaitsAndGoesOnWhenSwitchedOn) {
    enginetest::TestWorld tw;
    auto* t = tw.make<T_Thing>(0, 0, tw.box32);
    auto* other = tw.make<T_Thing>(0, 100, tw.box32);
    t->hspeed = 2;
    other->hspeed = 1;
    tw.world->deactivate(engine::type<T_Thing>(), other);
    tw.quadros(3);
    EXPECT_DOUBLE_EQ(t->x, 0);
    EXPECT_DOUBLE_EQ(other->x, 3);
    tw.world->activate(engine::type<T_Thing>());
    tw.quadro();
    EXPECT_DOUBLE_EQ(t->x, 2);
}

}  // namespace
