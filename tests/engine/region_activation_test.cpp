#include <gtest/gtest.h>

#include <vector>

#include "test_world.hpp"

namespace {

struct T_Regiao : engine::Instance {};
const engine::TypeDef<T_Regiao> regiao_def{"T_Regiao", ""};
struct T_Regiao_Filho : T_Regiao {};
const engine::TypeDef<T_Regiao_Filho> regiao_filho_def{"T_Regiao_Filho", "T_Regiao"};
struct T_Outro : engine::Instance {};
const engine::TypeDef<T_Outro> outro_def{"T_Regiao_Outro", ""};

// Where an instance stands and whether activating the area 1000..1500 x 500..900 reaches it.
struct Caso {
    double x, y;
    bool com_sprite;
    bool alcancado;
};

// box32 is 32 x 32 with its origin at its top-left corner.
const Caso kCasos[] = {
    {1100, 600, true, true},    // inside
    {969, 600, true, true},     // its right edge 1 px into the area
    {968, 600, true, false},    // touching the left edge from outside
    {1500, 600, true, false},   // touching the right edge from outside
    {1499, 899, true, true},    // one pixel over the bottom right corner
    {1100, 900, true, false},   // just below
    {1100, 469, true, true},    // reaching down into it from above
    {3000, 600, true, false},   // far away
    {1000, 500, false, true},   // no shape: its point, at the corner, is in
    {1500, 700, false, false},  // no shape: its point on the right edge is out
    {999, 700, false, false},   // no shape, just left of it
};

TEST(RegionActivation, ReachesWhatOverlapsTheAreaWithItsBoxOrStandsInItWithoutOne) {
    enginetest::TestWorld tw;
    std::vector<T_Regiao*> todos;
    for (const Caso& c : kCasos)
        todos.push_back(c.com_sprite ? tw.make<T_Regiao>(c.x, c.y, tw.box32)
                                     : tw.world->create<T_Regiao>(c.x, c.y));
    const engine::Rect area{1000, 500, 500, 400};
    tw.world->deactivate_all();
    tw.world->activate_region(area, true);
    for (std::size_t i = 0; i < todos.size(); ++i)
        EXPECT_EQ(todos[i]->active(), kCasos[i].alcancado) << i;
    tw.world->activate_all();
    tw.world->deactivate_all();
    tw.world->activate_region(area, false);
    for (std::size_t i = 0; i < todos.size(); ++i)
        EXPECT_EQ(todos[i]->active(), !kCasos[i].alcancado) << i;
}

TEST(RegionActivation, FollowsWhatMovedOrChangedShapeSinceTheLastQueryAndKeepsToItsType) {
    enginetest::TestWorld tw;
    auto* longe = tw.make<T_Regiao>(3000, 600, tw.box32);
    auto* veio = tw.make<T_Regiao_Filho>(3000, 600, tw.box32);
    auto* sem_forma = tw.make<T_Regiao>(3000, 600, tw.box32);
    auto* outro = tw.make<T_Outro>(1100, 600, tw.box32);
    auto* grande = tw.make<T_Regiao>(1100, 100, tw.box16);
    const engine::Rect area{1000, 500, 500, 400};
    tw.world->activate_region(area, true);  // the grid has every box where it stood
    tw.world->deactivate_all();
    veio->x = 1200;
    sem_forma->sprite_index = engine::kNoSprite;
    sem_forma->x = 1200;
    grande->image_yscale = 30;  // 16 px become 480 and reach down to 580
    tw.world->activate_region(area, true, &engine::type<T_Regiao>());
    EXPECT_FALSE(longe->active());
    EXPECT_TRUE(veio->active());
    EXPECT_TRUE(sem_forma->active());
    EXPECT_FALSE(outro->active());
    EXPECT_TRUE(grande->active());
}

}  // namespace
