/*
 * Checks that the parameters of a placed instance reach its fields when its room is entered, and
 * that a bad one stops the entry with an error. The helper placed wraps name and value pairs in an
 * instance, a test adds that to a room, and enter_room applies them.
 */
#include <gtest/gtest.h>

#include "test_world.hpp"

namespace {

struct T_Placed : engine::Instance {
    double comportamento = 0;
    // Sets an opacity that the parameter must replace, so parameters applied before this handler
    // would show up as 1.
    void on_create() override { image_alpha = 1; }
};
// A type's own field can be set from a room only when it is registered here under its name.
const engine::TypeDef<T_Placed> placed_def{
    "T_Placed", "", [](auto& t) { t.field("comportamento", &T_Placed::comportamento); }};

engine::PlacedInstance placed(std::vector<std::pair<std::string, engine::Value>> params) {
    engine::PlacedInstance p;
    p.type = "T_Placed";
    p.x = 70;
    p.y = 140;
    p.params = std::move(params);
    return p;
}

TEST(PlacedParameters, EveryInstanceTakesVisibilityOpacitySpriteAndItsOwnFields) {
    enginetest::TestWorld tw;
    engine::RoomDef room;
    room.name = "rm_params";
    // Numbers are given as doubles even for a flag such as visible, where 0.0 means false.
    room.instances.push_back(placed({{"visible", 0.0},
                                     {"image_alpha", 0.5},
                                     {"sprite_index", std::string("spr_box16")},
                                     {"image_xscale", -1.0},
                                     {"depth", 10.0},
                                     {"comportamento", 2.0}}));
    tw.rooms.add(room);
    tw.world->enter_room("rm_params");
    auto* p = tw.world->first<T_Placed>();
    ASSERT_NE(p, nullptr);
    EXPECT_FALSE(p->visible);
    EXPECT_EQ(p->image_alpha, 0.5);  // over what the creation handler set
    EXPECT_EQ(p->sprite_index, tw.box16);
    EXPECT_EQ(p->image_xscale, -1);
    EXPECT_EQ(p->depth, 10);
    EXPECT_EQ(p->comportamento, 2);
    // The 16 px box is flipped to the left of x 70 and covers 54 to 70, so it holds 60; unflipped
    // it would start at 70 and miss.
    EXPECT_EQ(tw.world->collision_point(60, 145, engine::type<T_Placed>()), p);  // mirrored box
}

TEST(PlacedParameters, UnknownFieldSpriteOrWrongKindStopsTheRoomWithItsName) {
    struct Case {
        std::pair<std::string, engine::Value> param;
        std::string says;
    };
    const Case cases[] = {
        {{"nao_existe", 1.0}, "unknown field nao_existe"},
        {{"sprite_index", std::string("spr_nada")}, "wrong kind of value for sprite_index"},
        {{"comportamento", std::string("dois")}, "wrong kind of value for comportamento"},
    };
    for (const Case& c : cases) {
        enginetest::TestWorld tw;
        engine::RoomDef room;
        room.name = "rm_bad_params";
        room.source = "rm_bad_params.tmj";
        room.instances.push_back(placed({c.param}));
        room.instances.back().source_id = 12;
        tw.rooms.add(room);
        try {
            tw.world->enter_room("rm_bad_params");
            // Reached only when the room was entered without an exception.
            ADD_FAILURE() << c.says;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "rm_bad_params.tmj: object 12 (T_Placed): " + c.says);
        }
    }
}

}  // namespace
