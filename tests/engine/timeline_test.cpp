/*
 * Checks in which frame each moment of a timeline runs, for different speeds, loops, pauses and
 * stops, and how a room hands a timeline to an instance. Moments built by with_moments write their
 * number and the world's frame into the actor's ran list; a test starts the timeline, steps frames
 * with run and compares the two halves of that list. The room tests use a timeline declared
 * globally and tell from x which moments ran.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/timeline.hpp"
#include "test_world.hpp"

namespace {

// Records the frame in which each moment ran.
struct T_Actor : engine::Instance {
    std::vector<std::pair<int, std::int64_t>> ran;  // moment, frame
};
const engine::TypeDef<T_Actor> actor_def{"T_TimelineActor", ""};

struct Timelines : ::testing::Test {
    enginetest::TestWorld tw;
    engine::TimelineRegistry registry;
    // Needs the world, so it must stay declared after tw.
    T_Actor* actor = tw.world->create<T_Actor>(0, 0);

    // Returns a reference into the fixture's registry, which keeps the timeline alive while the
    // actor runs it. Each moment captures its number by value because it runs long after the loop
    // has ended.
    const engine::TimelineDef& with_moments(std::initializer_list<int> moments) {
        engine::TimelineDef& tl = registry.add("tl_test");
        for (int m : moments)
            tl.moments[m].push_back([m](engine::Instance& i) {
                // Valid only because these timelines are started on a T_Actor.
                auto& a = static_cast<T_Actor&>(i);
                a.ran.push_back({m, a.world().frame()});
            });
        return tl;
    }
    void run(int frames) {
        for (int f = 0; f < frames; ++f) tw.world->step_frame();
    }
    std::vector<int> moments_run() const {
        std::vector<int> out;
        for (auto [m, frame] : actor->ran) out.push_back(m);
        return out;
    }
    std::vector<std::int64_t> frames_run() const {
        std::vector<std::int64_t> out;
        for (auto [m, frame] : actor->ran) out.push_back(frame);
        return out;
    }
};

TEST_F(Timelines, EachMomentRunsOnceInTheFrameTheTimelinePassesIt) {
    engine::timeline_start(*actor, with_moments({0, 2, 5}));
    run(10);
    EXPECT_EQ(moments_run(), (std::vector<int>{0, 2, 5}));
    // The world has not stepped before run, so its frames count from 0 and match the positions at
    // speed 1.
    EXPECT_EQ(frames_run(), (std::vector<std::int64_t>{0, 2, 5}));
    EXPECT_FALSE(actor->timeline.running);  // stops after its last moment
}

TEST_F(Timelines, SpeedRunsEveryMomentPassedEvenSeveralInOneFrame) {
    engine::timeline_start(*actor, with_moments({0, 1, 2, 3, 7}), 3);
    run(4);
    EXPECT_EQ(moments_run(), (std::vector<int>{0, 1, 2, 3, 7}));
    // At speed 3, frame 0 covers positions 0 to 2, frame 1 covers 3 to 5 and frame 2 covers 6 to
    // 8. Moment 3 lies on a boundary and must run once, in the later frame.
    EXPECT_EQ(frames_run(), (std::vector<std::int64_t>{0, 0, 0, 1, 2}));
}

TEST_F(Timelines, SlowSpeedReachesEachMomentAfterTheSameNumberOfFrames) {
    // Positions are sums of tenths, which fall a little above or below the whole numbers.
    engine::timeline_start(*actor, with_moments({1, 2, 3, 4, 5}), 0.1);
    run(60);
    // Ten tenths add up to 0.9999999999999999, yet moment 1 must still run in frame 10 and not in
    // frame 11.
    EXPECT_EQ(frames_run(), (std::vector<std::int64_t>{10, 20, 30, 40, 50}));
}

TEST_F(Timelines, LoopStartsAgainAfterTheLastMoment) {
    engine::timeline_start(*actor, with_moments({0, 2}), 1, true);
    run(7);
    EXPECT_EQ(moments_run(), (std::vector<int>{0, 2, 0, 2, 0}));
    // The step after moment 2 goes back to 0, so a round takes three frames: 0 and 2, then 3 and
    // 5, then 6.
    EXPECT_EQ(frames_run(), (std::vector<std::int64_t>{0, 2, 3, 5, 6}));
    EXPECT_TRUE(actor->timeline.running);
}

TEST_F(Timelines, AnInactiveInstancesTimelineWaits) {
    engine::timeline_start(*actor, with_moments({0, 3}));
    run(1);
    tw.world->deactivate(engine::type<T_Actor>());
    run(10);
    tw.world->activate(engine::type<T_Actor>());
    run(3);
    // Frame 0 runs moment 0 and frames 1 to 10 pass while the actor is inactive. Frames 11, 12 and
    // 13 then bring positions 1, 2 and 3.
    EXPECT_EQ(frames_run(), (std::vector<std::int64_t>{0, 13}));
}

TEST_F(Timelines, AMomentThatStopsTheTimelineEndsIt) {
    engine::TimelineDef& tl = registry.add("tl_stop");
    tl.moments[1].push_back([](engine::Instance& i) { i.timeline.running = false; });
    // Would leave its mark in x if the timeline went on after moment 1.
    tl.moments[4].push_back([](engine::Instance& i) { i.x = 99; });
    engine::timeline_start(*actor, tl);
    run(10);
    EXPECT_FALSE(actor->timeline.running);
    EXPECT_EQ(actor->x, 0);
}

}  // namespace

namespace {

// A timeline the way the game declares one, for a room to hand out by name.
const engine::TimelineDecl tl_room_given{"tl_Teste_Da_Sala", [](engine::TimelineDef& t) {
                                             // The two moments add different amounts, so x alone
                                             // tells which ran: 11 means both, once each.
                                             t.at(0, [](engine::Instance& i) {
                                                  i.x += 1;
                                              }).at(2, [](engine::Instance& i) { i.x += 10; });
                                         }};

TEST(RoomTimelines, ARoomGivesATimelineThatWaitsUntilItsInstanceStartsIt) {
    enginetest::TestWorld tw;
    engine::RoomDef room;
    room.name = "rm_timeline";
    engine::PlacedInstance p;
    p.type = "T_TimelineActor";
    engine::PlacedStatement give;
    give.kind = engine::PlacedStatement::Kind::GiveTimeline;
    // For this kind of statement, path holds the timeline's name.
    give.path = "tl_Teste_Da_Sala";
    p.statements.push_back(give);
    room.instances.push_back(p);
    tw.rooms.add(room);
    tw.world->enter_room("rm_timeline");
    auto* actor = tw.world->first<T_Actor>();
    ASSERT_NE(actor, nullptr);
    ASSERT_EQ(actor->timeline.timeline, engine::timelines().find("tl_Teste_Da_Sala"));
    // Five frames would be enough to pass both moments if the timeline were running.
    for (int f = 0; f < 5; ++f) tw.world->step_frame();
    EXPECT_EQ(actor->x, 0);  // given, not running
    engine::timeline_start(*actor, *actor->timeline.timeline);
    for (int f = 0; f < 5; ++f) tw.world->step_frame();
    EXPECT_EQ(actor->x, 11);
}

TEST(RoomTimelines, ATimelineDeclaredTwiceIsRefused) {
    // The name is already taken by the declaration above, which was made before any test ran.
    EXPECT_THROW(engine::TimelineDecl("tl_Teste_Da_Sala", {}), std::logic_error);
}

}  // namespace
