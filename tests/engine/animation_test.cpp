#include <gtest/gtest.h>

#include "test_world.hpp"

namespace {

struct T_Animated : engine::Instance {};
const engine::TypeDef<T_Animated> animated_def{"T_Animated", ""};

struct Wrap {
    bool four_frames;  // else a sprite of a single picture
    double speed, start;
    int steps;
    double expected;
};

class AnimationWrap : public ::testing::TestWithParam<Wrap> {};

// The frame shown wraps into the sprite's pictures whichever way and however fast it runs.
TEST_P(AnimationWrap, FrameStaysWithinTheSpritesPictures) {
    const Wrap w = GetParam();
    enginetest::TestWorld tw;
    auto* a = tw.world->create<T_Animated>(100, 100);
    a->sprite_index = w.four_frames ? tw.big : tw.box32;
    a->image_speed = w.speed;
    a->image_index = w.start;
    for (int i = 0; i < w.steps; ++i) tw.world->step_frame();
    EXPECT_DOUBLE_EQ(a->image_index, w.expected);
}

INSTANTIATE_TEST_SUITE_P(Frames, AnimationWrap,
                         ::testing::Values(Wrap{false, 1, 0, 3, 0}, Wrap{false, 0.25, 0, 5, 0.25},
                                           Wrap{false, -0.5, 0, 1, 0.5}, Wrap{false, -0.5, 0, 2, 0},
                                           Wrap{false, -1.5, 0, 1, 0.5},
                                           Wrap{false, 2.5, 0, 1, 0.5},
                                           Wrap{false, 1, 0.75, 1, 0.75}, Wrap{true, 1, 3, 1, 0},
                                           Wrap{true, -1, 0, 1, 3}, Wrap{true, 0.5, 3, 3, 0.5},
                                           Wrap{true, 9, 1, 1, 2}));

// Its constructor gives it a sprite and a speed before it belongs to a world.
engine::SpriteId g_halfway_sprite = engine::kNoSprite;
struct T_HalfWay : engine::Instance {
    T_HalfWay() {
        sprite_index = g_halfway_sprite;
        image_speed = 0.5;
    }
};
const engine::TypeDef<T_HalfWay> halfway_def{"T_AnimatedHalfWay", ""};

// The animation phase visits only what may change its frame: a single picture shown at one
// frame a step from its first frame drops out, and each of these brings it back.
struct Restart {
    const char* how;
    void (*restart)(enginetest::TestWorld&, engine::Instance&);
    double after_two;  // image_index two frames later
};

const Restart kRestarts[] = {
    {"a sprite of four pictures", [](auto& tw, auto& i) { i.sprite_index = tw.big; }, 2},
    {"a slower speed", [](auto&, auto& i) { i.image_speed = 0.25; }, 0.5},
    {"another frame", [](auto&, auto& i) { i.image_index = 0.5; }, 0.5},
    {"the sprite by name, as a room sets it",
     [](auto&, auto& i) { i.type().field("sprite_index")->set(i, engine::Value{"spr_big"}); }, 2},
    {"the speed by name",
     [](auto&, auto& i) { i.type().field("image_speed")->set(i, engine::Value{-1.0}); }, 0},
};

TEST(Animation, AStillInstanceAnimatesAgainWhateverRestartsIt) {
    for (const Restart& r : kRestarts) {
        enginetest::TestWorld tw;
        auto* a = tw.make<T_Animated>(0, 0, tw.box32);
        tw.quadros(3);
        ASSERT_EQ(a->image_index, 0) << r.how;
        r.restart(tw, *a);
        tw.quadros(2);
        EXPECT_DOUBLE_EQ(a->image_index, r.after_two) << r.how;
    }
}

TEST(Animation, ASpriteAndSpeedSetBeforeJoiningTheWorldAnimateFromTheFirstFrame) {
    enginetest::TestWorld tw;
    g_halfway_sprite = tw.big;
    auto* a = tw.world->create<T_HalfWay>(0, 0);
    tw.quadros(3);
    EXPECT_DOUBLE_EQ(a->image_index, 1.5);
}

TEST(Animation, ASwitchedOffInstanceHoldsItsFrameAndGoesOnWhenSwitchedOn) {
    enginetest::TestWorld tw;
    auto* a = tw.make<T_Animated>(0, 0, tw.big);
    tw.quadro();
    tw.world->deactivate(engine::type<T_Animated>());
    tw.quadros(5);
    EXPECT_DOUBLE_EQ(a->image_index, 1);
    tw.world->activate(engine::type<T_Animated>());
    tw.quadro();
    EXPECT_DOUBLE_EQ(a->image_index, 2);
}

}  // namespace
