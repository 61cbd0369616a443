#include <gtest/gtest.h>

#include <map>

#include "asset_test_support.hpp"
#include "engine/world.hpp"

namespace {

using assettest::game_assets;

TEST(TestRoom, HoldsEveryKindOfGround) {
    const engine::RoomDef* room = game_assets().rooms.find("rm_Teste");
    ASSERT_NE(room, nullptr);
    std::map<std::string, int> count;
    for (const engine::PlacedInstance& p : room->instances) ++count[p.type];
    EXPECT_GE(count["Bloqueio_Reto"], 2);           // the floor and more
    EXPECT_EQ(count["Bloqueio_Reto_Vertical"], 2);  // two walls
    EXPECT_EQ(count["Bloqueio_Angular"], 2);        // a slope up and a mirrored one down
    EXPECT_GE(count["Bloqueio_Reto_Atravessavel"], 1);
    EXPECT_EQ(count["Escada"], 1);
    EXPECT_EQ(count["Nadando"], 1);
    EXPECT_EQ(room->tile_layers.size(), 1u);
    EXPECT_EQ(room->backgrounds.size(), 1u);
    EXPECT_EQ(room->paths.size(), 1u);
}

TEST(TestRoom, RunsHeadlessWithItsFamiliesInPlace) {
    engine::World world(assettest::game_world_setup());
    world.enter_room("rm_Teste");
    const engine::ObjectType& solid = engine::types().get("Colisor_Pai");
    const engine::ObjectType& one_way = engine::types().get("Colisor_Atravessavel");

    // The floor's top is at 980 across the room; the slope rises to the right from x 350.
    EXPECT_NE(world.collision_point(100, 985, solid), nullptr);
    EXPECT_EQ(world.collision_point(100, 975, solid), nullptr);
    EXPECT_NE(world.collision_point(415, 920, solid), nullptr);
    EXPECT_EQ(world.collision_point(360, 920, solid), nullptr);
    // The mirrored slope falls to the right from the hill top.
    EXPECT_NE(world.collision_point(640, 920, solid), nullptr);
    EXPECT_EQ(world.collision_point(690, 920, solid), nullptr);
    // The one-way platform is not solid, and is found by its own family.
    EXPECT_EQ(world.collision_point(900, 805, solid), nullptr);
    EXPECT_NE(world.collision_point(900, 805, one_way), nullptr);
    EXPECT_NE(world.collision_point(1220, 700, engine::types().get("Escada")), nullptr);
    EXPECT_NE(world.collision_point(1600, 790, engine::types().get("Nadando")), nullptr);
    // The pool goes below the floor, deep enough to sink in.
    EXPECT_EQ(world.collision_point(1600, 1040, solid), nullptr);
    EXPECT_NE(world.collision_point(1600, 1055, solid), nullptr);

    engine::Instance* rock = world.first(engine::types().get("Items_Ambiente_Caverna"));
    ASSERT_NE(rock, nullptr);
    EXPECT_EQ(rock->alarm[3], 120);  // two seconds at 60 frames a second
    for (int i = 0; i < 60; ++i) world.step_frame();
    EXPECT_EQ(world.frame(), 60);
    EXPECT_NEAR(rock->x, 1540 + 120, 1e-6);  // 2 pixels a frame along the path
    EXPECT_NEAR(rock->y, 420, 1e-6);
}

}  // namespace
