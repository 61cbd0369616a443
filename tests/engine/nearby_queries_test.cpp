#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/random.hpp"
#include "test_world.hpp"

// A creature moving pixel by pixel asks about the same few pixels again and again; the world
// answers those from what it found there the last time. These tests change the world between
// such queries and check that the answers stay the grid's.

namespace {

struct T_Wall : engine::Instance {};
const engine::TypeDef<T_Wall> wall_def{"T_NearWall", ""};
struct T_Walker : engine::Instance {};
const engine::TypeDef<T_Walker> walker_def{"T_NearWalker", ""};

const engine::ObjectType& wall() {
    return engine::type<T_Wall>();
}

// A walker at (1000, 500) with walls about it: `beside` 8 px to its right (out of reach of
// its own box), `far` 2000 px away.
struct Near : enginetest::TestWorld {
    T_Walker* walker = make<T_Walker>(1000, 500, box32);
    T_Wall* beside = make<T_Wall>(1040, 500, box32);
    T_Wall* far = make<T_Wall>(3000, 500, box32);

    // Asked twice in a row, as a creature does, so that the second answer comes from what
    // the first one found around it.
    engine::Instance* ask(double x) {
        world->instance_place(*walker, x - 1, 500, wall());
        return world->instance_place(*walker, x, 500, wall());
    }
};

struct Change {
    const char* what;
    std::function<void(Near&)> apply;
    // Where the walker asks after the change and the wall it must meet there (nullptr: none).
    double ask_x;
    std::function<engine::Instance*(Near&)> expected;
};

const Change kChanges[] = {
    {"a far wall moves in", [](Near& n) { n.far->x = 1020; }, 1000,
     [](Near& n) -> engine::Instance* { return n.far; }},
    {"a far wall grows into reach", [](Near& n) { n.far->image_xscale = -62.5; }, 1000,
     [](Near& n) -> engine::Instance* { return n.far; }},
    {"a new wall is made in reach", [](Near& n) { n.make<T_Wall>(1010, 510, n.box16); }, 1000,
     [](Near& n) -> engine::Instance* { return n.world->instances().back(); }},
    {"the wall beside is destroyed", [](Near& n) { n.beside->destroy(); }, 1010,
     [](Near&) -> engine::Instance* { return nullptr; }},
    {"the wall beside loses its sprite",
     [](Near& n) { n.beside->sprite_index = engine::kNoSprite; }, 1010,
     [](Near&) -> engine::Instance* { return nullptr; }},
    {"the wall beside moves away", [](Near& n) { n.beside->x = 5000; }, 1010,
     [](Near&) -> engine::Instance* { return nullptr; }},
    {"the wall beside moves nearer", [](Near& n) { n.beside->x = 1020; }, 1000,
     [](Near& n) -> engine::Instance* { return n.beside; }},
    {"the wall beside is switched off", [](Near& n) { n.world->deactivate(wall()); }, 1010,
     [](Near&) -> engine::Instance* { return nullptr; }},
    {"a wall without a sprite gets one in reach",
     [](Near& n) {
         auto* w = n.world->create<T_Wall>(1010, 500);
         n.ask(1000);
         w->sprite_index = n.box32;
     },
     1000, [](Near& n) -> engine::Instance* { return n.world->instances().back(); }},
};

TEST(NearbyQueries, AnswerWhatChangedSinceTheLastQueryThere) {
    for (const Change& c : kChanges) {
        Near n;
        ASSERT_EQ(n.ask(1000), nullptr) << c.what;
        ASSERT_EQ(n.ask(1010), n.beside) << c.what;
        ASSERT_EQ(n.ask(1000), nullptr) << c.what;
        c.apply(n);
        EXPECT_EQ(n.ask(c.ask_x), c.expected(n)) << c.what;
    }
}

TEST(NearbyQueries, TheEarliestMadeOfSeveralIsFoundAndAllAreListedInOrder) {
    Near n;
    auto* later = n.make<T_Wall>(1030, 500, n.box32);
    n.ask(1000);
    n.beside->x = 5000;
    n.far->x = 1035;  // made before `later`, and new to where the walker asks
    EXPECT_EQ(n.ask(1010), n.far);
    n.beside->x = 1040;
    const std::vector<engine::Instance*> all =
        n.world->instances_place(*n.walker, 1010, 500, wall());
    EXPECT_EQ(all, (std::vector<engine::Instance*>{n.beside, n.far, later}));
}

// Walls drift about and appear and vanish while a walker goes pixel by pixel through them;
// every answer must be the one a look at every wall gives.
engine::Instance* by_looking_at_every_wall(engine::World& w, const engine::Instance& walker,
                                           double x, double y) {
    const engine::Box probe = walker.bbox_at(x, y);
    for (engine::Instance* i : w.instances())
        if (!i->removed() && i->active() && i->is_a(wall()) && i->has_shape() &&
            i->bbox().overlaps(probe))
            return i;
    return nullptr;
}

TEST(NearbyQueries, AWalkAmongDriftingWallsGetsTheAnswersOfALookAtEveryWall) {
    Near n;
    engine::Random random(12345);
    std::vector<T_Wall*> walls{n.beside, n.far};
    for (int i = 0; i < 40; ++i)
        walls.push_back(n.make<T_Wall>(900 + random.range(0, 400), 400 + random.range(0, 200),
                                       random.range(0, 2) < 1 ? n.box16 : n.box32));
    int met = 0;
    for (int step = 0; step < 3000; ++step) {
        const double x = 900 + step % 400, y = 450 + (step / 400) * 7 % 100;
        for (int ask = 0; ask < 3; ++ask) {
            const double ax = x + ask - 1;
            engine::Instance* got = n.world->instance_place(*n.walker, ax, y, wall());
            ASSERT_EQ(got, by_looking_at_every_wall(*n.world, *n.walker, ax, y))
                << "step " << step << " ask " << ask;
            met += got != nullptr;
        }
        T_Wall* moved = walls[std::size_t(random.range(0, double(walls.size())))];
        if (moved->removed()) continue;
        switch (int(random.range(0, 5))) {
            case 0:
                moved->x = moved->x + random.range(-40, 40);
                break;
            case 1:
                moved->y = moved->y + random.range(-40, 40);
                break;
            case 2:
                moved->destroy();
                break;
            case 3:
                walls.push_back(
                    n.make<T_Wall>(x + random.range(-60, 60), y + random.range(-60, 60), n.box16));
                break;
            default:
                moved->sprite_index = moved->sprite_index == n.box16 ? n.box32 : n.box16;
        }
    }
    EXPECT_GT(met, 100);  // the walk did run into walls
}

}  // namespace
