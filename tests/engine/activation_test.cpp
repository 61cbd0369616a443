/*
 * Checks that instances switched off by type take no part in stepping, moving, timing, drawing,
 * counting or collisions, yet remain in the world and can be switched on again. Small test types
 * count their own steps, so a counter that stays still after step_frame shows a skipped instance.
 */
#include <gtest/gtest.h>

#include "support/recording_canvas.hpp"
#include "test_world.hpp"

namespace {

struct T_Enemy : engine::Instance {
    int steps = 0;
    void on_step() override { ++steps; }
    void on_draw(engine::Canvas& c) override { c.text(x, y, "enemy"); }
};
// The first string is the type's registered name and the second its parent's. The bat names the
// enemy as parent, matching its C++ base, while the enemy itself has none.
const engine::TypeDef<T_Enemy> enemy_def{"T_ActEnemy", ""};
struct T_Bat : T_Enemy {};
const engine::TypeDef<T_Bat> bat_def{"T_ActBat", "T_ActEnemy"};
struct T_Block : engine::Instance {
    int steps = 0;
    void on_step() override { ++steps; }
};
const engine::TypeDef<T_Block> block_def{"T_ActBlock", ""};

TEST(ActivationByType, DeactivatedInstancesAreSkippedEverywhereButKeptUntilActivated) {
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    testsupport::RecordingCanvas canvas;
    engine::NullAudioOut audio;
    engine::NoAds ads;
    // The canvas records the text drawn, so an enemy that was still drawn would leave an entry in
    // it.
    w.set_output(canvas, audio, ads);
    auto* enemy = tw.make<T_Enemy>(0, 0, tw.box32);
    auto* bat = tw.make<T_Bat>(100, 0, tw.box32);
    auto* block = tw.make<T_Block>(200, 0, tw.box32);
    // Speed and timer are set so that a single active step would change both x and the alarm.
    bat->hspeed = 5;
    bat->set_timer(0, 1);

    w.deactivate(engine::type<T_Enemy>());  // the parent takes its children with it
    w.step_frame();
    EXPECT_EQ(enemy->steps, 0);
    EXPECT_EQ(bat->steps, 0);
    EXPECT_EQ(block->steps, 1);
    EXPECT_EQ(bat->x, 100);             // no motion
    EXPECT_EQ(bat->alarm[0], 1);        // nor timers
    EXPECT_TRUE(canvas.texts.empty());  // nor drawing
    EXPECT_EQ(w.count<T_Enemy>(), 0);
    EXPECT_EQ(w.get(bat->id()), nullptr);
    EXPECT_EQ(w.get_even_inactive(bat->id()), bat);
    EXPECT_EQ(w.collision_point(110, 10, engine::type<T_Enemy>()), nullptr);
    // Moved to 100, the block would lie on the bat, so a miss can only come from the bat being
    // inactive.
    EXPECT_FALSE(w.place_meeting(*block, 100, 0, *bat));

    w.activate(engine::type<T_Bat>());  // a child alone
    w.step_frame();
    EXPECT_EQ(enemy->steps, 0);
    EXPECT_EQ(bat->steps, 1);
    // The speed survived the pause: one active step takes the bat from 100 to 105.
    EXPECT_EQ(bat->x, 105);
    EXPECT_EQ(w.collision_point(110, 10, engine::type<T_Enemy>()), bat);
    EXPECT_EQ(w.count<T_Enemy>(), 1);
}

TEST(ActivationByType, TheExceptedInstanceAndLaterOnesStayActive) {
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    auto* keep = w.create<T_Enemy>(0, 0);
    auto* other = w.create<T_Enemy>(0, 0);
    // Deactivation applies to the instances present at the call, not to the type from then on, so
    // the one created next is active.
    w.deactivate(engine::type<T_Enemy>(), keep);
    auto* later = w.create<T_Enemy>(0, 0);
    w.step_frame();
    EXPECT_EQ(keep->steps, 1);
    EXPECT_EQ(other->steps, 0);
    EXPECT_EQ(later->steps, 1);
}

TEST(ActivationByType, AllButOneAndBackAgain) {
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    auto* enemy = w.create<T_Enemy>(0, 0);
    auto* block = w.create<T_Block>(0, 0);
    w.deactivate_all(block);
    w.step_frame();
    EXPECT_EQ(enemy->steps, 0);
    EXPECT_EQ(block->steps, 1);
    w.activate_all();
    w.step_frame();
    // One step, not two: the frame spent inactive is not made up for.
    EXPECT_EQ(enemy->steps, 1);
}

}  // namespace
