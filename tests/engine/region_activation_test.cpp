#include <gtest/gtest.h>

#include <vector>

#include "engine/random.hpp"
#include "test_world.hpp"

namespace {

struct T_Regiao : engine::Instance {};
const engine::TypeDef<T_Regiao> regiao_def{"T_Regiao", ""};
struct T_Regiao_Filho : T_Regiao {};
const engine::TypeDef<T_Regiao_Filho> regiao_filho_def{"T_Regiao_Filho", "T_Regiao"};
struct T_Outro : engine::Instance {};
const engine::TypeDef<T_Outro> outro_def{"T_Regiao_Outro", ""};
struct T_Sempre : T_Regiao {};
const engine::TypeDef<T_Sempre> sempre_def{"T_Regiao_Sempre", "T_Regiao"};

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

// Two worlds alike, one switched the long way (its families off, one family on everywhere,
// then everything in the area on) and one the short way, as things move, the area moves and
// now and then something else is switched off by hand.
struct Gemeos {
    enginetest::TestWorld longo, curto;
    std::vector<engine::Instance*> em_longo, em_curto;

    void fazer(engine::Random& r) {
        const int tipo = r.integer(3);
        const double x = r.range(-500, 5000), y = r.range(-300, 2000);
        const bool com_sprite = r.integer(4) > 0;
        for (auto [tw, lista] : {std::pair{&longo, &em_longo}, std::pair{&curto, &em_curto}}) {
            engine::Instance* i =
                tipo == 0 ? static_cast<engine::Instance*>(tw->world->create<T_Regiao_Filho>(x, y))
                : tipo == 1 ? static_cast<engine::Instance*>(tw->world->create<T_Outro>(x, y))
                : tipo == 2 ? static_cast<engine::Instance*>(tw->world->create<T_Sempre>(x, y))
                            : tw->world->create<T_Regiao>(x, y);
            if (com_sprite) i->sprite_index = tw->box32;
            lista->push_back(i);
        }
    }
};

TEST(RegionActivation, SwitchingOnlyNearGivesWhatSwitchingFamiliesOffAndTheAreaOnGives) {
    Gemeos g;
    engine::Random r(4242);
    for (int i = 0; i < 300; ++i) g.fazer(r);
    const std::vector<const engine::ObjectType*> regionais{&engine::type<T_Regiao>()};
    const engine::ObjectType* sempre = &engine::type<T_Sempre>();
    for (int rodada = 0; rodada < 60; ++rodada) {
        for (int k = 0; k < 20; ++k) {
            const std::size_t n = std::size_t(r.integer(int(g.em_longo.size()) - 1));
            const double dx = r.range(-300, 300);
            const bool desligar = rodada % 3 == 0 && k < 3, remover = rodada % 5 == 1 && k == 0;
            for (auto* lista : {&g.em_longo, &g.em_curto}) {
                engine::Instance* i = (*lista)[n];
                if (i->removed()) continue;
                i->x = i->x + dx;
                if (desligar) i->world().deactivate(i->type());
                if (remover) i->destroy();
            }
        }
        const engine::Rect area{r.range(-400, 4000), r.range(-200, 1500), 2720, 1480};
        engine::World& longo = *g.longo.world;
        for (const engine::ObjectType* t : regionais) longo.deactivate(*t);
        longo.activate(*sempre);
        longo.activate_region(area, true);
        g.curto.world->activate_only_near(regionais, sempre, area);
        for (std::size_t i = 0; i < g.em_longo.size(); ++i) {
            if (g.em_longo[i]->removed()) continue;
            ASSERT_EQ(g.em_curto[i]->active(), g.em_longo[i]->active())
                << "round " << rodada << ", instance " << i << " of type "
                << g.em_longo[i]->type().name;
        }
    }
}

}  // namespace
