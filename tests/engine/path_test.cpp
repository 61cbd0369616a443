/*
 * Checks how a path is measured and how an instance is carried along it frame by frame. Every
 * fixture test gets its own world, a walker at 1000, 500 and an L-shaped path; it starts a path,
 * steps whole frames with run and compares the walker's place through expect_at. Progress is read
 * from walker->path, where position is a fraction of the length, speed is in pixels per frame and
 * the path pointer is null once the path has ended.
 */
#include <gtest/gtest.h>

#include "engine/path.hpp"
#include "test_world.hpp"

namespace {

struct T_Walker : engine::Instance {};
// Rooms place the type by this string, not by the struct's name.
const engine::TypeDef<T_Walker> walker_def{"T_PathWalker", ""};

// Right 200 px, then down 200 px: 400 px long.
engine::PathDef ell() {
    engine::PathDef p;
    p.name = "pth_ell";
    p.points = {{100, 100}, {300, 100}, {300, 300}};
    return p;
}

struct Paths : ::testing::Test {
    enginetest::TestWorld tw;
    engine::PathDef path = ell();
    // Members are built in the order they are declared, so tw must stay above walker, which needs
    // its world.
    T_Walker* walker = tw.world->create<T_Walker>(1000, 500);

    void run(int frames) {
        for (int f = 0; f < frames; ++f) tw.world->step_frame();
    }
    void expect_at(double x, double y) const {
        EXPECT_NEAR(walker->x, x, 1e-6);
        EXPECT_NEAR(walker->y, y, 1e-6);
    }
};

TEST(Path, PointAtPositionIsByDistanceAndClamped) {
    const engine::PathDef p = ell();
    EXPECT_EQ(engine::path_length(p), 400);
    struct Case {
        double position, x, y;
    };
    // Half of 400 px is exactly the corner, and 0.75 is 300 px, 100 px down the second leg.
    // Positions outside 0 to 1 give the nearer end.
    for (Case c :
         {Case{0, 100, 100}, Case{0.25, 200, 100}, Case{0.5, 300, 100}, Case{0.75, 300, 200},
          Case{1, 300, 300}, Case{-1, 100, 100}, Case{2, 300, 300}}) {
        const engine::PathPoint at = engine::path_point_at(p, c.position);
        EXPECT_NEAR(at.x, c.x, 1e-9) << c.position;
        EXPECT_NEAR(at.y, c.y, 1e-9) << c.position;
    }
}

TEST_F(Paths, AbsolutePathPutsTheInstanceOnItAndMovesItBySpeed) {
    engine::path_start(*walker, path, 10, engine::PathEnd::Stop, true);
    expect_at(100, 100);
    run(1);
    expect_at(110, 100);
    // 25 frames at 10 px make 250 px: the whole first leg and 50 px of the second.
    run(24);
    expect_at(300, 150);
    EXPECT_NEAR(walker->path.position, 25 * 10 / 400.0, 1e-9);
}

TEST_F(Paths, RelativePathStartsWhereTheInstanceStands) {
    engine::path_start(*walker, path, 10, engine::PathEnd::Stop, false);
    expect_at(1000, 500);
    run(25);
    expect_at(1200, 550);
}

TEST_F(Paths, StopEndsThePathInTheFrameItReachesTheEnd) {
    engine::path_start(*walker, path, 10, engine::PathEnd::Stop, true);
    run(39);
    EXPECT_NE(walker->path.path, nullptr);
    // Frame 40 completes the 400 px, and the path is let go in that same frame.
    run(1);
    expect_at(300, 300);
    EXPECT_EQ(walker->path.path, nullptr);
    run(5);
    expect_at(300, 300);
}

TEST_F(Paths, AnEndReachedByASumOfFractionsStopsThePathInThatFrame) {
    // A tenth of the path per frame: ten tenths add up to a little less than 1.
    engine::PathDef shortpath;
    shortpath.points = {{0, 0}, {10, 0}};
    engine::path_start(*walker, shortpath, 1, engine::PathEnd::Stop, true);
    run(9);
    EXPECT_NE(walker->path.path, nullptr);
    run(1);
    EXPECT_EQ(walker->path.path, nullptr);
    expect_at(10, 0);
}

TEST_F(Paths, SettingThePositionMovesTheInstanceThere) {
    engine::path_start(*walker, path, 0, engine::PathEnd::Stop, true);
    // Speed 0 adds nothing, so only the written position can move the walker.
    walker->path.position = 0.75;
    run(1);
    expect_at(300, 200);
    EXPECT_NE(walker->path.path, nullptr);  // a path at speed 0 is still held
}

TEST_F(Paths, NegativeSpeedRunsFromTheEndBackToTheStart) {
    engine::path_start(*walker, path, -10, engine::PathEnd::Stop, true);
    // A negative speed puts the walker on the last point at once, before a frame has run.
    expect_at(300, 300);
    run(10);
    expect_at(300, 200);
    run(30);
    expect_at(100, 100);
    EXPECT_EQ(walker->path.path, nullptr);
}

TEST_F(Paths, ReverseTurnsBackAtEachEnd) {
    engine::path_start(*walker, path, 10, engine::PathEnd::Reverse, true);
    run(40);
    expect_at(300, 300);
    // Turning costs no frame: five frames after the end the walker is already 50 px back.
    run(5);
    expect_at(300, 250);
    EXPECT_LT(walker->path.speed, 0);
    run(35);
    expect_at(100, 100);
    run(1);
    expect_at(110, 100);
    EXPECT_GT(walker->path.speed, 0);
}

TEST_F(Paths, ThePathReplacesTheEnginesOwnMotion) {
    walker->gravity = 1;
    walker->hspeed = 5;
    engine::path_start(*walker, path, 10, engine::PathEnd::Stop, true);
    // The old speed is cleared by the start itself, not by the next frame.
    EXPECT_EQ(walker->hspeed, 0);
    run(3);
    expect_at(130, 100);
}

TEST_F(Paths, RoomStatementStartsAPathOfThatRoom) {
    engine::RoomDef room;
    room.name = "rm_path";
    room.paths.push_back(ell());
    engine::PlacedInstance placed;
    placed.type = "T_PathWalker";
    placed.x = 50;
    placed.y = 60;
    engine::PlacedStatement start;
    start.kind = engine::PlacedStatement::Kind::StartPath;
    start.path = "pth_ell";
    start.speed = 20;
    start.path_end = int(engine::PathEnd::Stop);
    start.absolute = false;
    placed.statements.push_back(start);
    // push_back copies, so the statement and the instance must be complete before they are added.
    room.instances.push_back(placed);
    tw.rooms.add(room);
    tw.world->enter_room("rm_path");
    tw.world->step_frame();
    auto* placed_walker = tw.world->first<T_Walker>();
    ASSERT_NE(placed_walker, nullptr);
    // One frame at 20 px from x 50 gives 70, so the path was already running when the room was
    // entered.
    EXPECT_NEAR(placed_walker->x, 70, 1e-9);
    EXPECT_NEAR(placed_walker->y, 60, 1e-9);
}

}  // namespace
