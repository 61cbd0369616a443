/*
 * Writes small Tiled maps to a temporary folder, loads each as a room and checks the resulting
 * RoomDef. Maps come from the builders in room_builder.hpp, get the keys a test is about, and pass
 * through `load`, which resolves sprite names against the game's own sprites. Expected positions
 * therefore depend on the real sizes of spr_Caixa and spr_Tileset_1. One test goes further and
 * enters the room in a World, to see what the created instance carries.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "asset_test_support.hpp"
#include "room_builder.hpp"

namespace {

using namespace assettest;
using nlohmann::json;

// Defined at namespace scope so that the type is registered before any test runs; an object whose
// type is unknown stops the load. The sprite matters too: its 70 x 70 size is what rectangle
// objects are scaled against.
const engine::TypeDef<AlvoDeTeste> alvo_def{"Teste_Sala_Alvo", "", [](auto& t) {
                                                t.field("velocidade", &AlvoDeTeste::velocidade)
                                                    .field("nome", &AlvoDeTeste::nome)
                                                    .sprite("spr_Caixa");
                                            }};

// The room takes its name from the file name without the extension. The caller keeps `dir`, so
// files a map refers to can be written beside it before this is called.
engine::RoomDef load(const TempDir& dir, const json& map, const std::string& name = "rm_Sala.tmj") {
    return assets::load_room_file(dir.write(name, map.dump(1)), game_assets().sprites);
}

TEST(RoomLoader, MapGivesSizeSpeedViewAndBackgroundColour) {
    TempDir dir;
    json map = tiled_map(json::array());
    // Tiled writes colours with alpha first: ff is the alpha and is dropped, leaving 204080.
    map["backgroundcolor"] = "#ff204080";
    map["properties"] = {
        property("number", "int", 12),           property("speed", "int", 30),
        property("view_x", "float", 70),         property("view_width", "float", 1280),
        property("view_height", "float", 720),   property("view_hborder", "float", 400),
        property("view_max_hspeed", "float", 12)};
    engine::RoomDef room = load(dir, map);
    EXPECT_EQ(room.name, "rm_Sala");
    EXPECT_EQ(room.number, 12);
    // Sizes are in pixels: 20 tiles x 70 = 1400 across and 10 x 70 = 700 down.
    EXPECT_EQ(room.width, 1400);
    EXPECT_EQ(room.height, 700);
    EXPECT_EQ(room.speed, 30);
    EXPECT_EQ(room.background, engine::Color::hex(0x204080));
    EXPECT_EQ(room.view.x, 70);
    EXPECT_EQ(room.view.width, 1280);
    EXPECT_EQ(room.view.height, 720);
    EXPECT_EQ(room.view.hborder, 400);
    EXPECT_EQ(room.view.max_hspeed, 12);
    // The map sets no vertical limit, so this stays at its unset value of -1 while the horizontal
    // one is 12.
    EXPECT_EQ(room.view.max_vspeed, -1);
}

TEST(RoomLoader, UnsetMapPropertiesKeepSixtyFramesAndAFullHdView) {
    TempDir dir;
    engine::RoomDef room = load(dir, tiled_map(json::array()));
    EXPECT_EQ(room.speed, 60);
    // A map without a number still loads, and -1 marks it as having none.
    EXPECT_EQ(room.number, -1);
    EXPECT_EQ(room.view.width, 1920);
    EXPECT_EQ(room.view.height, 1080);
}

// spr_Caixa is 70 x 70 with its origin at the centre.
TEST(RoomLoader, RectangleObjectsCoverTheirRectangle) {
    struct Case {
        double x, y, w, h, xscale_property;
        double want_x, want_y, want_xscale, want_yscale;
    };
    // Tiled gives the top left corner, the engine wants the sprite's origin, here the centre. For
    // 140 x 35 at 100,200 the scales are 140 / 70 = 2 and 35 / 70 = 0.5, and the position is 100 +
    // 70 = 170 and 200 + 17.5 = 217.5. In the last row the xscale property multiplies the scale
    // from the width, 2 x -1 = -2; mirroring about the centre leaves the position at 170.
    const Case cases[] = {
        {100, 200, 70, 70, 1, 135, 235, 1, 1},
        {100, 200, 210, 70, 1, 205, 235, 3, 1},
        {100, 200, 140, 35, 1, 170, 217.5, 2, 0.5},
        {100, 200, 140, 70, -1, 170, 235, -2, 1},
    };
    for (const Case& c : cases) {
        TempDir dir;
        json o = object(4, "crate", "Teste_Sala_Alvo", c.x, c.y, c.w, c.h);
        o["properties"] = {property("xscale", "float", c.xscale_property)};
        engine::RoomDef room = load(dir, tiled_map({object_layer({o})}));
        ASSERT_EQ(room.instances.size(), 1u);
        const engine::PlacedInstance& p = room.instances[0];
        EXPECT_EQ(p.x, c.want_x) << c.w << "x" << c.h;
        EXPECT_EQ(p.y, c.want_y) << c.w << "x" << c.h;
        EXPECT_EQ(p.xscale, c.want_xscale);
        EXPECT_EQ(p.yscale, c.want_yscale);
        // The object's id in the map travels along, so a placed instance can be traced back to it.
        EXPECT_EQ(p.source_id, 4);
    }
}

TEST(RoomLoader, PointObjectsStandAtTheirPointWithTheirScalesAndRotation) {
    TempDir dir;
    // Left without a size, the object becomes a point: its position is taken as it stands, with no
    // half width or height added, and the scale properties are the whole scale.
    json o = object(2, "", "Teste_Sala_Alvo", 300, 400);
    o["rotation"] = 90;
    o["properties"] = {property("xscale", "float", -1), property("yscale", "float", 2)};
    engine::PlacedInstance p = load(dir, tiled_map({object_layer({o})})).instances.at(0);
    EXPECT_EQ(p.x, 300);
    EXPECT_EQ(p.y, 400);
    EXPECT_EQ(p.xscale, -1);
    EXPECT_EQ(p.yscale, 2);
    EXPECT_EQ(p.angle, -90);  // Tiled turns clockwise, the engine counter-clockwise
}

TEST(RoomLoader, InstancesKeepPlacementOrderAcrossLayers) {
    TempDir dir;
    // The ids are deliberately out of order, 5 before 2, so sorting by id would fail here. Order
    // is that of the file: objects within a layer first, then the next layer.
    json first = object_layer(
        {object(5, "a", "Teste_Sala_Alvo", 0, 0), object(2, "b", "Teste_Sala_Alvo", 0, 0)});
    json second = object_layer({object(9, "c", "Teste_Sala_Alvo", 0, 0)});
    engine::RoomDef room = load(dir, tiled_map({first, second}));
    ASSERT_EQ(room.instances.size(), 3u);
    EXPECT_EQ(room.instances[0].source_id, 5);
    EXPECT_EQ(room.instances[1].source_id, 2);
    EXPECT_EQ(room.instances[2].source_id, 9);
}

TEST(RoomLoader, CustomPropertiesAreCreationParametersInTheirOrder) {
    TempDir dir;
    json o = object(1, "", "Teste_Sala_Alvo", 0, 0);
    // One name appears three times to show that repeats are kept as separate entries instead of
    // being merged. Numbers, booleans and colours all arrive as doubles: true becomes 1.0, and
    // #ff102030 loses its alpha and becomes 0x102030.
    o["properties"] = {property("velocidade", "float", 7.5), property("nome", "string", "rapido"),
                       property("velocidade", "bool", true),
                       property("velocidade", "color", "#ff102030")};
    engine::PlacedInstance p = load(dir, tiled_map({object_layer({o})})).instances.at(0);
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(p.params.size(), 4u);
    EXPECT_EQ(p.params[0], (std::pair<std::string, engine::Value>{"velocidade", 7.5}));
    EXPECT_EQ(p.params[1], (std::pair<std::string, engine::Value>{"nome", std::string("rapido")}));
    EXPECT_EQ(p.params[2], (std::pair<std::string, engine::Value>{"velocidade", 1.0}));
    EXPECT_EQ(p.params[3], (std::pair<std::string, engine::Value>{"velocidade", double(0x102030)}));
}

TEST(RoomLoader, ASpriteOrMaskMayBeGivenByName) {
    TempDir dir;
    json o = object(1, "", "Teste_Sala_Alvo", 0, 0);
    // These two names are set apart from ordinary parameters: the text is looked up among the
    // sprites, and the instance ends up with the sprite it names.
    o["properties"] = {property("sprite_index", "string", "spr_Moeda"),
                       property("mask_index", "string", "spr_Tijolo")};
    engine::RoomDef room = load(dir, tiled_map({object_layer({o})}));
    room.name = "rm_Sala_Sprites";
    // The registry is declared before the world that is set up with it, so it is destroyed after
    // it.
    engine::RoomRegistry rooms;
    rooms.add(room);
    const assets::Assets& a = game_assets();
    engine::World world(testsupport::world_setup(a.sprites, a.sounds, rooms));
    // Entering the room is what creates the instance; until then there is just its description in
    // the RoomDef.
    world.enter_room("rm_Sala_Sprites");
    const engine::Instance* alvo = world.first(engine::types().get("Teste_Sala_Alvo"));
    ASSERT_NE(alvo, nullptr);
    EXPECT_EQ(alvo->sprite_index, a.sprites.find("spr_Moeda"));
    EXPECT_EQ(alvo->mask_index, a.sprites.find("spr_Tijolo"));
}

TEST(RoomLoader, NamedPropertiesBecomeStatements) {
    TempDir dir;
    json o = object(1, "", "Teste_Sala_Alvo", 0, 0);
    // Seven properties make four statements: the path and its three path_ settings fold into one
    // StartPath, while follow_view and each timer give one apiece. None of them may be left over
    // as a creation parameter, which is why params must be empty.
    o["properties"] = {
        property("follow_view", "bool", true),     property("path", "string", "rota"),
        property("path_absolute", "bool", false),  property("path_end", "string", "reverse"),
        property("path_speed", "float", -15),      property("timer_0", "int", 3),
        property("timer_11_seconds", "float", 1.5)};
    // Points of a polyline are relative to the object's own x and y, so the last one, 100,50,
    // lands at 10 + 100 = 110 and 20 + 50 = 70. The path stands after the object that walks it, so
    // the order in the layer does not matter.
    json path = {
        {"id", 2},
        {"name", "rota"},
        {"type", ""},
        {"x", 10},
        {"y", 20},
        {"polyline", {{{"x", 0}, {"y", 0}}, {{"x", 100}, {"y", 0}}, {{"x", 100}, {"y", 50}}}}};
    json map = tiled_map({object_layer({o, path})});
    // Sets the rate that turns seconds into frames: 1.5 x 30 = 45. At the default of 60 it would
    // be 90. timer_0 has no _seconds ending, so its 3 is already in frames.
    map["properties"] = {property("speed", "int", 30)};
    engine::RoomDef room = load(dir, map);
    const engine::PlacedInstance& p = room.instances.at(0);
    EXPECT_TRUE(p.params.empty());
    ASSERT_EQ(p.statements.size(), 4u);
    EXPECT_EQ(p.statements[0].kind, engine::PlacedStatement::Kind::FollowView);
    const engine::PlacedStatement& walk = p.statements[1];
    EXPECT_EQ(walk.kind, engine::PlacedStatement::Kind::StartPath);
    EXPECT_EQ(walk.path, "rota");
    EXPECT_EQ(walk.speed, -15);
    EXPECT_EQ(walk.path_end, int(engine::PathEnd::Reverse));
    EXPECT_FALSE(walk.absolute);
    EXPECT_EQ(p.statements[2].kind, engine::PlacedStatement::Kind::SetTimer);
    EXPECT_EQ(p.statements[2].timer, 0);
    EXPECT_EQ(p.statements[2].frames, 3);
    EXPECT_EQ(p.statements[3].timer, 11);
    EXPECT_EQ(p.statements[3].frames, 45);  // seconds count at the room's own frame rate
    // The path object goes to room.paths and is not placed as an instance.
    ASSERT_EQ(room.paths.size(), 1u);
    EXPECT_EQ(room.paths[0].name, "rota");
    EXPECT_FALSE(room.paths[0].closed);
    ASSERT_EQ(room.paths[0].points.size(), 3u);
    EXPECT_EQ(room.paths[0].points[2].x, 110);
    EXPECT_EQ(room.paths[0].points[2].y, 70);
}

TEST(RoomLoader, APolygonIsAClosedPath) {
    TempDir dir;
    // Closing is told by the key alone: the points do not repeat the first one at the end. The
    // object has no type either, which a path does not need.
    json path = {
        {"id", 3},
        {"name", "volta"},
        {"x", 0},
        {"y", 0},
        {"polygon", {{{"x", 0}, {"y", 0}}, {{"x", 10}, {"y", 0}}, {{"x", 10}, {"y", 10}}}}};
    engine::RoomDef room = load(dir, tiled_map({object_layer({path})}));
    ASSERT_EQ(room.paths.size(), 1u);
    EXPECT_TRUE(room.paths[0].closed);
    EXPECT_TRUE(room.instances.empty());
}

// spr_Tileset_1 is laid out as 10 x 6 tiles of 70 pixels with a margin of 2 and a spacing of 4.
json tileset(int firstgid) {
    // The sizes follow from the layout: 2 + 10 x 70 + 9 x 4 + 2 = 740 and 2 + 6 x 70 + 5 x 4 + 2 =
    // 444. One tile starts 74 pixels after the last, so column c has its left edge at 2 + 74c, and
    // rows work the same way.
    return {{"firstgid", firstgid},
            {"name", "spr_Tileset_1"},
            {"image", "spr_Tileset_1.svg"},
            {"imagewidth", 740},
            {"imageheight", 444},
            {"tilewidth", 70},
            {"tileheight", 70},
            {"margin", 2},
            {"spacing", 4},
            {"columns", 10},
            {"tilecount", 60}};
}

TEST(RoomLoader, TileLayersCutTheirTilesOutOfTheTileset) {
    TempDir dir;
    json data = json::array();
    // One entry for each of the 20 x 10 cells, row by row. Zero means an empty cell and yields no
    // tile, which is why just two tiles come out of 200 entries.
    for (int i = 0; i < 200; ++i) data.push_back(0);
    data[0] = 21;   // tile 10 of a tileset starting at 11: column 0, row 1
    data[65] = 48;  // tile 37: column 7, row 3, the ground-fill tile, in cell 5,3
    json layer = {{"id", 1},
                  {"name", "chao"},
                  {"type", "tilelayer"},
                  {"width", 20},
                  {"height", 10},
                  {"visible", false},
                  {"data", data},
                  {"properties", {property("depth", "float", 1000001)}}};
    json map = tiled_map({layer});
    // A tile number in the map minus this first number gives the tile within the set: 48 - 11 =
    // 37.
    map["tilesets"] = {tileset(11)};
    engine::RoomDef room = load(dir, map);
    ASSERT_EQ(room.tile_layers.size(), 1u);
    const engine::TileLayerDef& l = room.tile_layers[0];
    EXPECT_EQ(l.name, "chao");
    EXPECT_EQ(l.depth, 1000001);
    EXPECT_FALSE(l.visible);
    ASSERT_EQ(l.tiles.size(), 2u);
    EXPECT_EQ(l.tiles[0].tileset, game_assets().sprites.find("spr_Tileset_1"));
    EXPECT_EQ(l.tiles[0].left, 2);
    EXPECT_EQ(l.tiles[0].top, 76);
    EXPECT_EQ(l.tiles[0].x, 0);
    EXPECT_EQ(l.tiles[0].y, 0);
    // Column 7 starts at 2 + 7 x 74 = 520 and row 3 at 2 + 3 x 74 = 224. Index 65 is 3 x 20 + 5,
    // so the tile is drawn at 5 x 70 = 350 and 3 x 70 = 210.
    EXPECT_EQ(l.tiles[1].left, 520);
    EXPECT_EQ(l.tiles[1].top, 224);
    EXPECT_EQ(l.tiles[1].width, 70);
    EXPECT_EQ(l.tiles[1].x, 350);
    EXPECT_EQ(l.tiles[1].y, 210);
}

TEST(RoomLoader, ExternalJsonTilesetsAreReadBesideTheMap) {
    TempDir dir;
    json ts = tileset(1);
    // The first number belongs to the map's reference to the set, not to the shared file, so it is
    // given there instead.
    ts.erase("firstgid");
    dir.write("tiles/chao.tsj", ts.dump());
    json data = json::array();
    // Cell 1 holds number 2, which is tile 2 - 1 = 1: column 1 starts at 2 + 74 = 76 in the
    // picture, and the cell itself at x = 70.
    for (int i = 0; i < 200; ++i) data.push_back(i == 1 ? 2 : 0);
    json map = tiled_map({{{"id", 1},
                           {"name", "t"},
                           {"type", "tilelayer"},
                           {"width", 20},
                           {"height", 10},
                           {"data", data}}});
    // The source is resolved from the folder of the map file, not from the working directory.
    map["tilesets"] = {{{"firstgid", 1}, {"source", "tiles/chao.tsj"}}};
    engine::RoomDef room = load(dir, map);
    ASSERT_EQ(room.tile_layers.at(0).tiles.size(), 1u);
    EXPECT_EQ(room.tile_layers[0].tiles[0].left, 76);
    EXPECT_EQ(room.tile_layers[0].tiles[0].x, 70);
}

TEST(RoomLoader, ImageLayersAreBackgrounds) {
    TempDir dir;
    // With no sprite property the sprite is named by the image's file name, without folder and
    // extension. repeaty is absent and counts as false.
    json sky = {{"id", 1},
                {"name", "ceu"},
                {"type", "imagelayer"},
                {"image", "../sprites/standin/spr_Fundo_7.svg"},
                {"offsetx", 10},
                {"offsety", 20},
                {"repeatx", true},
                {"visible", true},
                {"properties", {property("hspeed", "float", -0.5)}}};
    // Here the sprite property wins over the image, whose name matches no expected sprite, and an
    // explicit depth replaces the default one.
    json hills = {{"id", 2},
                  {"name", "morros"},
                  {"type", "imagelayer"},
                  {"image", "qualquer.png"},
                  {"properties",
                   {property("sprite", "string", "spr_Fundo_12"), property("depth", "int", 900)}}};
    engine::RoomDef room = load(dir, tiled_map({sky, hills}));
    ASSERT_EQ(room.backgrounds.size(), 2u);
    const engine::BackgroundDef& a = room.backgrounds[0];
    EXPECT_EQ(a.sprite, game_assets().sprites.find("spr_Fundo_7"));
    EXPECT_EQ(a.x, 10);
    EXPECT_EQ(a.y, 20);
    EXPECT_TRUE(a.tile_h);
    EXPECT_FALSE(a.tile_v);
    EXPECT_EQ(a.hspeed, -0.5);
    EXPECT_GT(a.depth, 1000001);  // behind the background tile layers unless told otherwise
    EXPECT_EQ(room.backgrounds[1].sprite, game_assets().sprites.find("spr_Fundo_12"));
    EXPECT_EQ(room.backgrounds[1].depth, 900);
}

TEST(RoomLoader, GroupLayersAddTheirOffsets) {
    TempDir dir;
    // Offsets of the group are added to what lies inside it: 100 + 10 = 110 and 50 + 20 = 70.
    json group = {
        {"id", 1},         {"name", "grupo"},
        {"type", "group"}, {"offsetx", 100},
        {"offsety", 50},   {"layers", {object_layer({object(1, "", "Teste_Sala_Alvo", 10, 20)})}}};
    engine::PlacedInstance p = load(dir, tiled_map({group})).instances.at(0);
    EXPECT_EQ(p.x, 110);
    EXPECT_EQ(p.y, 70);
}

}  // namespace
