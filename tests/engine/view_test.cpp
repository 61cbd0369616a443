#include <gtest/gtest.h>

#include "test_world.hpp"

namespace {

struct T_Target : engine::Instance {
    double end_step_x = -1;  // where the end step moves it, if set
    void on_end_step() override {
        if (end_step_x >= 0) x = end_step_x;
    }
};
const engine::TypeDef<T_Target> target_def{"T_ViewTarget", ""};

struct T_Reader : engine::Instance {
    double seen = -1;
    void on_draw(engine::Canvas&) override { seen = world().view().area.x; }
};
const engine::TypeDef<T_Reader> reader_def{"T_ViewReader", ""};

// The test room is 4000 x 2000; the view 1920 x 1080 from its top-left corner.
struct Follow : ::testing::Test {
    enginetest::TestWorld tw;
    engine::World& w = *tw.world;
    T_Target* target = w.create<T_Target>(1000, 500);

    void SetUp() override {
        w.view().follow = target->id();
        w.view().hborder = 500;
        w.view().vborder = 300;
    }
    void frame_at(double x, double y) {
        target->x = x;
        target->y = y;
        w.step_frame();
    }
    double vx() const { return w.view().area.x; }
    double vy() const { return w.view().area.y; }
};

TEST_F(Follow, ViewMovesOnlyWhenTheTargetComesWithinTheBorders) {
    struct Case {
        double x, y, view_x, view_y;
    };
    for (Case c : {Case{1000, 500, 0, 0},      // well inside: the view stays
                   Case{1420, 780, 0, 0},      // exactly on both borders
                   Case{1600, 900, 180, 120},  // past them: the view keeps the border
                   Case{1000, 900, 180, 120},  // back inside the borders
                   Case{600, 300, 100, 0}}) {  // past the left and top borders
        frame_at(c.x, c.y);
        EXPECT_EQ(vx(), c.view_x) << c.x;
        EXPECT_EQ(vy(), c.view_y) << c.y;
    }
}

TEST_F(Follow, MaximumSpeedLimitsEachFrameOnEachAxis) {
    w.view().max_hspeed = 8;
    w.view().max_vspeed = 3;
    std::vector<double> xs, ys;
    for (int f = 0; f < 4; ++f) {
        frame_at(2000, 1000);
        xs.push_back(vx());
        ys.push_back(vy());
    }
    EXPECT_EQ(xs, (std::vector<double>{8, 16, 24, 32}));
    EXPECT_EQ(ys, (std::vector<double>{3, 6, 9, 12}));
    w.view().max_hspeed = 0;  // a speed of 0 holds the view still
    frame_at(3000, 1000);
    EXPECT_EQ(vx(), 32);
}

TEST_F(Follow, ViewIsKeptInsideTheRoom) {
    frame_at(3990, 1990);
    EXPECT_EQ(vx(), 4000 - 1920);
    EXPECT_EQ(vy(), 2000 - 1080);
    frame_at(-50, -50);
    EXPECT_EQ(vx(), 0);
    EXPECT_EQ(vy(), 0);
}

TEST_F(Follow, ViewFollowsWhereTheEndStepLeftTheTarget) {
    target->end_step_x = 2500;
    auto* reader = w.create<T_Reader>(0, 0);
    w.step_frame();
    EXPECT_EQ(vx(), 2500 + 500 - 1920);
    EXPECT_EQ(reader->seen, vx());  // the draw of that frame already sees it
}

TEST_F(Follow, ARemovedTargetLeavesTheViewWhereItWas) {
    frame_at(1600, 500);
    target->destroy();
    EXPECT_EQ(w.view().follow, engine::kNoInstance);
    w.step_frame();
    EXPECT_EQ(vx(), 180);
}

TEST(View, RoomStatementMakesThePlacedInstanceTheTargetWithTheRoomsBorders) {
    enginetest::TestWorld tw;
    engine::RoomDef room;
    room.name = "rm_view";
    room.width = 5000;
    room.height = 1080;
    room.view.hborder = 900;
    room.view.max_hspeed = 20;
    engine::PlacedInstance placed;
    placed.type = "T_ViewTarget";
    placed.x = 1500;
    placed.y = 500;
    engine::PlacedStatement follow;
    follow.kind = engine::PlacedStatement::Kind::FollowView;
    placed.statements.push_back(follow);
    room.instances.push_back(placed);
    tw.rooms.add(room);
    tw.world->enter_room("rm_view");
    tw.world->step_frame();
    EXPECT_EQ(tw.world->view().area.x, 20);  // wants 480, limited to 20 a frame
    EXPECT_NE(tw.world->get(tw.world->view().follow), nullptr);
}

}  // namespace
