#include <gtest/gtest.h>

#include "test_world.hpp"

namespace {

struct T_Solid : engine::Instance {};
const engine::TypeDef<T_Solid> solid_def{"T_Solid", ""};
struct T_SolidChild : T_Solid {};
const engine::TypeDef<T_SolidChild> child_def{"T_SolidChild", "T_Solid"};
struct T_Mover : engine::Instance {};
const engine::TypeDef<T_Mover> mover_def{"T_Mover", ""};

const engine::ObjectType& solid() {
    return engine::type<T_Solid>();
}

TEST(Collision, BoxesOverlapOnlyWithAreaTouchingIsNotEnough) {
    enginetest::TestWorld tw;
    tw.make<T_Solid>(100, 100, tw.box32);
    auto* m = tw.make<T_Mover>(0, 0, tw.box16);
    struct Case {
        double x, y;
        bool hit;
    };
    for (Case c :
         {Case{84, 100, false}, Case{85, 100, true}, Case{132, 100, false}, Case{131, 131, true},
          Case{100, 132, false}, Case{100, 84, false}, Case{100, 84.5, true}})
        EXPECT_EQ(tw.world->place_meeting(*m, c.x, c.y, solid()), c.hit) << c.x << "," << c.y;
}

TEST(Collision, SlopeRisingRightIsSolidBelowItsDiagonal) {
    enginetest::TestWorld tw;
    tw.make<T_Solid>(0, 0, tw.slope_br);
    auto* m = tw.make<T_Mover>(0, 0, tw.box16);
    // A 16 px box standing on the slope rests where its bottom-right corner meets the diagonal.
    struct Case {
        double x, y;
        bool hit;
    };
    for (Case c :
         {Case{0, 0, false}, Case{0, 1, true}, Case{8, -8, false}, Case{8, -7, true},
          Case{16, -16, false}, Case{16, -15, true}, Case{-15, 30, true}, Case{-16, 30, false}})
        EXPECT_EQ(tw.world->place_meeting(*m, c.x, c.y, solid()), c.hit) << c.x << "," << c.y;
    // Points sample whole pixels: the diagonal pixels belong to the slope.
    EXPECT_NE(tw.world->collision_point(0, 31, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_point(0, 30, solid()), nullptr);
    EXPECT_NE(tw.world->collision_point(31, 0, solid()), nullptr);
}

TEST(Collision, MirroredSlopeFlipsTheSolidCorner) {
    enginetest::TestWorld tw;
    auto* s = tw.make<T_Solid>(32, 0, tw.slope_br);
    s->image_xscale = -1;  // now solid at the bottom left, spanning 0..32
    EXPECT_NE(tw.world->collision_point(0, 0, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_point(31, 0, solid()), nullptr);
    tw.make<T_Solid>(100, 0, tw.slope_bl);
    EXPECT_NE(tw.world->collision_point(100, 0, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_point(131, 0, solid()), nullptr);
}

TEST(Collision, QueriesFindChildrenThroughTheParentAndReturnTheEarliest) {
    enginetest::TestWorld tw;
    auto* first = tw.make<T_SolidChild>(0, 0, tw.box32);
    tw.make<T_Solid>(0, 0, tw.box32);
    EXPECT_EQ(tw.world->collision_point(5, 5, solid()), first);
    EXPECT_EQ(tw.world->collision_rect(0, 0, 10, 10, solid()), first);
    EXPECT_EQ(tw.world->count<T_Solid>(), 2);
    EXPECT_EQ(tw.world->count<T_SolidChild>(), 1);
}

TEST(Collision, LineRectCircleAndNearest) {
    enginetest::TestWorld tw;
    auto* a = tw.make<T_Solid>(100, 0, tw.box32);
    auto* b = tw.make<T_Solid>(300, 300, tw.box32);
    EXPECT_EQ(tw.world->collision_line(0, 10, 99, 10, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_line(0, 10, 100, 10, solid()), a);
    EXPECT_EQ(tw.world->collision_line(116, -500, 116, -1, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_line(116, -500, 116, 0, solid()), a);
    EXPECT_EQ(tw.world->collision_line(0, 0, 400, 400, solid()), b);  // passes through b only
    EXPECT_EQ(tw.world->collision_rect(132, 0, 200, 32, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_rect(131, 0, 200, 32, solid()), a);
    EXPECT_EQ(tw.world->collision_circle(290, 290, 10, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_circle(290, 290, 15, solid()), b);
    EXPECT_EQ(tw.world->nearest(250, 250, solid()), b);
    EXPECT_EQ(tw.world->nearest(0, 0, solid()), a);
}

TEST(Collision, MovedAndRescaledInstancesAreFoundWhereTheyAreNow) {
    enginetest::TestWorld tw;
    auto* s = tw.make<T_Solid>(0, 0, tw.box32);
    EXPECT_NE(tw.world->collision_point(5, 5, solid()), nullptr);
    s->x = 5000;
    s->y = -700;
    EXPECT_EQ(tw.world->collision_point(5, 5, solid()), nullptr);
    EXPECT_EQ(tw.world->collision_point(5005, -695, solid()), s);
    s->image_xscale = 20;  // now 640 px wide, across several grid cells
    EXPECT_EQ(tw.world->collision_point(5600, -695, solid()), s);
    s->sprite_index = engine::kNoSprite;
    EXPECT_EQ(tw.world->collision_point(5005, -695, solid()), nullptr);
}

TEST(Collision, InsideViewIsStrict) {
    enginetest::TestWorld tw;
    tw.world->view().area = engine::Rect{100, 50, 1920, 1080};
    EXPECT_FALSE(tw.world->inside_view(100, 500));
    EXPECT_TRUE(tw.world->inside_view(101, 500));
    EXPECT_FALSE(tw.world->inside_view(2020, 500));
    EXPECT_FALSE(tw.world->inside_view(500, 1130));
    EXPECT_TRUE(tw.world->inside_view(500, 1129.5));
}

}  // namespace
