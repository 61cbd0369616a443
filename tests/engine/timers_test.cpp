#include <gtest/gtest.h>

#include <vector>

#include "engine/timeline.hpp"
#include "test_world.hpp"

// The timer phase visits only instances with a timer or a timeline running; these tests set
// timers in every way a game does and check that each runs as a visit of every instance
// would run it.

namespace {

// Counts what its timer 0 reads at each step and how often it fires.
struct T_Clock : engine::Instance {
    std::vector<int> seen;
    int fired = 0;
    void on_alarm(int) override { ++fired; }
    void on_step() override { seen.push_back(alarm[0]); }
};
const engine::TypeDef<T_Clock> clock_def{"T_TimersClock", ""};

// Its timer 0 is set before it belongs to a world, as a type's constructor does.
struct T_Wound : T_Clock {
    T_Wound() { alarm[0] = 2; }
};
const engine::TypeDef<T_Wound> wound_def{"T_TimersWound", "T_TimersClock"};

// The first time its timer fires it sets timer 0 of two clocks that had none to 1, and its own
// again.
struct T_Starter : engine::Instance {
    T_Clock* earlier = nullptr;
    T_Clock* later = nullptr;
    int fired = 0;
    void on_alarm(int t) override {
        if (++fired > 1) return;
        earlier->alarm[0] = 1;
        later->alarm[0] = 1;
        alarm[t] = 1;
    }
};
const engine::TypeDef<T_Starter> starter_def{"T_TimersStarter", ""};

TEST(Timers, SetBeforeJoiningTheWorldTheyRunFromTheFirstFrame) {
    enginetest::TestWorld tw;
    auto* c = tw.world->create<T_Wound>(0, 0);
    tw.quadros(3);
    EXPECT_EQ(c->seen, (std::vector<int>{1, 0, -1}));
    EXPECT_EQ(c->fired, 1);
}

TEST(Timers, OneSetByAHandlerRunsThisFrameOnlyIfItsInstanceComesLater) {
    enginetest::TestWorld tw;
    auto* earlier = tw.world->create<T_Clock>(0, 0);
    auto* starter = tw.world->create<T_Starter>(0, 0);
    auto* later = tw.world->create<T_Clock>(0, 0);
    starter->earlier = earlier;
    starter->later = later;
    starter->set_timer(3, 1);
    tw.quadro();
    EXPECT_EQ(starter->fired, 1);  // once a frame, however the list grew before it
    tw.quadro();
    EXPECT_EQ(earlier->seen, (std::vector<int>{1, 0}));  // set after its turn
    EXPECT_EQ(later->seen, (std::vector<int>{0, -1}));   // counted down in the same pass
    EXPECT_EQ(earlier->fired, 1);
    EXPECT_EQ(later->fired, 1);
}

// When its timer fires it makes a wound clock, whose constructor set its timer.
struct T_Maker : engine::Instance {
    T_Clock* made = nullptr;
    void on_alarm(int) override { made = world().create<T_Wound>(0, 0); }
};
const engine::TypeDef<T_Maker> maker_def{"T_TimersMaker", ""};

TEST(Timers, WhatAHandlerMakesIsNotCountedDownUntilTheNextFrame) {
    enginetest::TestWorld tw;
    auto* m = tw.world->create<T_Maker>(0, 0);
    m->set_timer(0, 1);
    tw.quadro();
    ASSERT_NE(m->made, nullptr);
    EXPECT_EQ(m->made->alarm[0], 2);
    tw.quadro();
    EXPECT_EQ(m->made->alarm[0], 1);
}

TEST(Timers, ATimerOffForAWhileRunsAgainWhenSetAgain) {
    enginetest::TestWorld tw;
    auto* c = tw.world->create<T_Clock>(0, 0);
    c->set_timer(0, 1);
    tw.quadros(4);
    c->alarm[0] = 2;
    tw.quadros(3);
    EXPECT_EQ(c->seen, (std::vector<int>{0, -1, -1, -1, 1, 0, -1}));
    EXPECT_EQ(c->fired, 2);
}

TEST(Timers, ASwitchedOffInstanceKeepsItsTimerUntilSwitchedOn) {
    enginetest::TestWorld tw;
    auto* c = tw.world->create<T_Clock>(0, 0);
    c->set_timer(0, 2);
    tw.world->deactivate(engine::type<T_Clock>());
    tw.quadros(3);
    EXPECT_EQ(c->alarm[0], 2);
    tw.world->activate(engine::type<T_Clock>());
    tw.quadros(2);
    EXPECT_EQ(c->fired, 1);
}

TEST(Timers, ATimelineStartedOnAnInstanceWithoutTimersRuns) {
    enginetest::TestWorld tw;
    engine::TimelineDef tl;
    int fired = 0;
    tl.at(2, [&fired](engine::Instance&) { ++fired; });
    auto* c = tw.world->create<T_Clock>(0, 0);
    tw.quadros(2);
    engine::timeline_start(*c, tl, 1, false);
    tw.quadros(4);
    EXPECT_EQ(fired, 1);
}

}  // namespace
