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

// The four slopes, 32 px square with the origin at the top-left corner, each solid in the
// corner it is named after. Cases are written for slope_br, whose solid half is where
// x + y > 32, and mirrored onto the others about the middle of the square; points of pixel
// queries sit at pixel centres so that the mirror of a pixel is a whole pixel.
constexpr double kSide = 32;

struct Slope {
    const char* name;
    engine::Shape shape;
    bool flip_x, flip_y;

    double x(double v) const { return flip_x ? kSide - v : v; }
    double y(double v) const { return flip_y ? kSide - v : v; }
    // The top-left corner of a square of side `w` whose top-left corner is (x, y) on slope_br.
    double left(double v, double w) const { return flip_x ? kSide - v - w : v; }
    double top(double v, double w) const { return flip_y ? kSide - v - w : v; }
};

const Slope kSlopes[] = {
    {"slope_br", engine::Shape::SlopeBR, false, false},
    {"slope_bl", engine::Shape::SlopeBL, true, false},
    {"slope_tr", engine::Shape::SlopeTR, false, true},
    {"slope_tl", engine::Shape::SlopeTL, true, true},
};

// A test world with a sprite of the slope's shape.
struct SlopeWorld : enginetest::TestWorld {
    explicit SlopeWorld(const Slope& s)
        : slope_sprite(
              add_sprite(std::string("spr_square_") + s.name, 32, 32, {.shape = s.shape})) {}
    T_Solid* slope(double x, double y) { return make<T_Solid>(x, y, slope_sprite); }
    engine::SpriteId slope_sprite;
};

// Asks `meets` each case on a lone slope of every shape at (0, 0); a case says whether its
// query, written for slope_br, meets the slope.
template <class Case, std::size_t N, class Meets>
void expect_on_every_slope(const Case (&cases)[N], Meets meets) {
    for (const Slope& s : kSlopes) {
        SlopeWorld tw(s);
        tw.slope(0, 0);
        for (const Case& c : cases)
            EXPECT_EQ(meets(*tw.world, s, c) != nullptr, c.hit) << s.name << ": " << c.what;
    }
}

// A query between two points: the ends of a line or opposite corners of a rectangle.
struct TwoPoints {
    const char* what;
    double x1, y1, x2, y2;
    bool hit;
};

TEST(CollisionOnSlopes, LinesMeetOnlyTheSolidHalf) {
    const TwoPoints cases[] = {
        {"across the solid corner", 24.5, 28.5, 30.5, 28.5, true},
        {"the same line turned into the empty corner", 7.5, 3.5, 1.5, 3.5, false},
        {"along the pixels that touch the diagonal", 0.5, 30.5, 30.5, 0.5, false},
        {"along the pixels the diagonal crosses", 0.5, 31.5, 31.5, 0.5, true},
    };
    expect_on_every_slope(cases, [](engine::World& w, const Slope& s, const TwoPoints& c) {
        return w.collision_line(s.x(c.x1), s.y(c.y1), s.x(c.x2), s.y(c.y2), solid());
    });
}

TEST(CollisionOnSlopes, RectanglesMeetOnlyTheSolidHalf) {
    const TwoPoints cases[] = {
        {"inside the solid corner", 20, 20, 30, 30, true},
        {"the same rectangle turned into the empty corner", 2, 2, 12, 12, false},
        {"touching the diagonal with one corner", 0, 0, 16, 16, false},
        {"reaching half a pixel across the diagonal", 0, 0, 16.5, 16.5, true},
    };
    expect_on_every_slope(cases, [](engine::World& w, const Slope& s, const TwoPoints& c) {
        return w.collision_rect(s.x(c.x1), s.y(c.y1), s.x(c.x2), s.y(c.y2), solid());
    });
}

TEST(CollisionOnSlopes, CirclesMeetOnlyTheSolidHalf) {
    struct Circle {
        const char* what;
        double x, y, radius;
        bool hit;
    };
    // From (8, 8) the diagonal is 16 / sqrt(2), about 11.31 px, away.
    const Circle cases[] = {
        {"inside the solid corner", 26, 26, 3, true},
        {"the same circle turned into the empty corner", 6, 6, 3, false},
        {"stopping short of the diagonal", 8, 8, 11.3, false},
        {"reaching across the diagonal", 8, 8, 11.4, true},
    };
    expect_on_every_slope(cases, [](engine::World& w, const Slope& s, const Circle& c) {
        return w.collision_circle(s.x(c.x), s.y(c.y), c.radius, solid());
    });
}

TEST(CollisionOnSlopes, APlacementMeetsAGivenSlopeOnlyThroughItsSolidHalf) {
    struct Case {
        const char* what;
        double x, y;  // the 16 px mover's top-left corner
        bool meets_first, meets_second;
    };
    // Two slopes of the same type side by side: the first on 0..32, the second on 32..64.
    const Case cases[] = {
        {"in the first one's solid corner", 16, 16, true, false},
        {"in the first one's empty corner, touching its diagonal", 0, 0, false, false},
        {"one pixel across the first one's diagonal", 0, 1, true, false},
        {"in the second one's solid corner only", 48, 16, false, true},
        {"across the seam, in both solid halves", 24, 16, true, true},
    };
    for (const Slope& s : kSlopes) {
        SlopeWorld tw(s);
        auto* first = tw.slope(0, 0);
        auto* second = tw.slope(s.left(kSide, kSide), s.top(0, kSide));
        auto* m = tw.make<T_Mover>(-100, -100, tw.box16);
        for (const Case& c : cases) {
            const double x = s.left(c.x, 16), y = s.top(c.y, 16);
            const std::string where = std::string(s.name) + ": " + c.what;
            EXPECT_EQ(tw.world->place_meeting(*m, x, y, *first), c.meets_first) << where;
            EXPECT_EQ(tw.world->place_meeting(*m, x, y, *second), c.meets_second) << where;
            EXPECT_EQ(tw.world->place_meeting(*m, x, y, solid()), c.meets_first || c.meets_second)
                << where;
            EXPECT_EQ(tw.world->instances_place(*m, x, y, solid()).size(),
                      std::size_t(c.meets_first) + std::size_t(c.meets_second))
                << where;
        }
    }
}

TEST(CollisionOnSlopes, NearestGoesByOriginsWhateverHalfIsSolid) {
    struct Case {
        double x, y;
        bool the_slope;
    };
    // The slope's origin is its top-left corner and a box's is at (40, 40), past the slope's
    // other corner: a point by that corner is nearer the box, one by the slope's origin nearer
    // the slope, whichever of the two corners is solid.
    const Case cases[] = {{30.5, 30.5, false}, {1.5, 1.5, true}};
    for (const Slope& s : kSlopes) {
        SlopeWorld tw(s);
        auto* slope = tw.slope(0, 0);
        auto* box = tw.make<T_Solid>(40, 40, tw.box16);
        for (const Case& c : cases)
            EXPECT_EQ(tw.world->nearest(c.x, c.y, solid()), c.the_slope ? slope : box)
                << s.name << " at " << c.x << "," << c.y;
    }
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
