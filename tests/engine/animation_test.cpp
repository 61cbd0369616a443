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

}  // namespace
