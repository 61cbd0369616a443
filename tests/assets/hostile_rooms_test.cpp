/*
 * Feeds spoiled room maps and unreadable files to the asset loaders and checks the text of the
 * error that comes back. The table test starts from a plain map held as JSON, spoils it in one
 * way, writes it to a temporary folder and looks for the expected fragment in the message. The
 * other tests do the same for group layers nested past the limit and for FIFOs, folders and
 * devices standing where a room, tileset or manifest belongs. Rooms are loaded against the real
 * game's sprites.
 */
#include <sys/stat.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "asset_test_support.hpp"
#include "assets/loaders.hpp"
#include "room_builder.hpp"

namespace {

using namespace assettest;
using nlohmann::json;
using ::testing::HasSubstr;

// The file name is fixed, so expected messages can name rm_Hostil.tmj whatever the text holds.
std::string room_error(const TempDir& dir, const std::string& text) {
    std::string path = dir.write("rm_Hostil.tmj", text);
    return asset_error([&] { assets::load_room_file(path, game_assets().sprites); });
}

// Values that agree with each other, so a case that changes one key is refused for that key alone:
// ten columns and 60 tiles make six rows, and the last column starts at pixel 2 + 9 * (70 + 4) =
// 668.
json tileset() {
    return {{"firstgid", 1},   {"name", "spr_Tileset_0"}, {"image", "x.svg"},
            {"tilewidth", 70}, {"tileheight", 70},        {"margin", 2},
            {"spacing", 4},    {"columns", 10},           {"tilecount", 60}};
}

// The layer is 20 by 10 cells, so `data` has to bring 200 entries.
json tile_layer(json data) {
    return {{"id", 1},     {"name", "chao"}, {"type", "tilelayer"},
            {"width", 20}, {"height", 10},   {"data", std::move(data)}};
}

// Only cell 0,0 holds a tile; in a Tiled map 0 means an empty cell. The number is 64 bits wide so
// that a value such as 2^40 reaches the file whole.
json one_tile(std::uint64_t gid) {
    json data = json::array();
    for (int i = 0; i < 200; ++i) data.push_back(i == 0 ? gid : 0);
    return tile_layer(data);
}

// Numbers that the loader once cast unchecked: each is refused by name before it is used.
TEST(HostileRooms, NumbersOutOfRangeAreRefusedBeforeUse) {
    // `spoil` changes a fresh map in place, and `says` is a fragment of the message, not the whole
    // of it.
    struct Case {
        const char* what;
        std::function<void(json&)> spoil;
        std::string says;
    };
    // Some cases come in pairs because a number passes two checks: a room number of 1e300 fails
    // the wide range for properties, while 5e8 passes that one and is stopped by the narrower
    // range for room numbers.
    const Case cases[] = {
        {"tile width",
         [](json& m) {
             m["tilesets"] = {tileset()};
             m["tilesets"][0]["tilewidth"] = 2147483647;
         },
         "tileset \"spr_Tileset_0\": key \"tilewidth\": expected a whole number from 1 to 4096"},
        {"first tile number",
         [](json& m) {
             m["tilesets"] = {tileset()};
             // This is 2^32, which would become 0 if it were cut to 32 bits.
             m["tilesets"][0]["firstgid"] = 4294967296u;
         },
         "tileset: key \"firstgid\": expected a whole number from 1 to 268435456"},
        {"margin as a real",
         [](json& m) {
             m["tilesets"] = {tileset()};
             // A finite double far beyond what an integer type holds; converting it to one is
             // undefined behaviour in C++, so the range must be checked on the double.
             m["tilesets"][0]["margin"] = 1e300;
         },
         "key \"margin\": expected a whole number from 0 to 4096"},
        {"map width", [](json& m) { m["width"] = 1e300; },
         "map: key \"width\": expected a whole number from 1 to 100000"},
        {"room number", [](json& m) { m["properties"] = {property("number", "int", 1e300)}; },
         "map: property \"number\": expected a number from -1e+09 to 1e+09"},
        {"room number, finite", [](json& m) { m["properties"] = {property("number", "int", 5e8)}; },
         "map property \"number\": expected a whole number from 0 to 1048576"},
        {"room speed", [](json& m) { m["properties"] = {property("speed", "int", 3e9)}; },
         "map: property \"speed\": expected a number from"},
        {"object position",
         [](json& m) {
             m["layers"] = {object_layer({object(1, "", "Bloqueio_Reto", 0, 0)})};
             m["layers"][0]["objects"][0]["x"] = -1e300;
         },
         "object 1 (Bloqueio_Reto): key \"x\": expected a number from -1e+09 to 1e+09"},
        {"object id",
         [](json& m) {
             m["layers"] = {object_layer({object(1, "", "Bloqueio_Reto", 0, 0)})};
             m["layers"][0]["objects"][0]["id"] = 1e300;
         },
         "key \"id\": expected a whole number from 0 to"},
        {"layer offset",
         [](json& m) {
             m["layers"] = {object_layer(json::array())};
             m["layers"][0]["offsetx"] = 1e300;
         },
         "layer \"objects\": key \"offsetx\": expected a number"},
        {"tile number", [](json& m) { m["layers"] = {one_tile(std::uint64_t(1) << 40)}; },
         "layer \"chao\": key \"data\": expected tile numbers"},
        {"tile beyond its image",
         [](json& m) {
             // Here each number is within its own range and only the product is too large. Tile
             // 2^24 with a first number of 1 is index 16777215, in row 16777215 of a one-column
             // set; at 4096 + 4096 pixels a row it starts near pixel 1.37e11, past what 32 bits
             // can hold.
             json t = tileset();
             t["columns"] = 1;
             t["tilecount"] = 1 << 24;
             t["tileheight"] = 4096;
             t["spacing"] = 4096;
             m["tilesets"] = {t};
             m["layers"] = {one_tile(1 << 24)};
         },
         "layer \"chao\", cell 0,0: expected a tile that lies within its tileset's image"},
    };
    TempDir dir;
    for (const Case& c : cases) {
        // Built anew for each case, so one case's damage never reaches the next.
        json map = tiled_map(json::array());
        c.spoil(map);
        EXPECT_THAT(room_error(dir, map.dump()), HasSubstr(c.says)) << c.what;
    }
}

// Group layers `depth` deep around one object layer, written out as text: the JSON library's
// own writer recurses as deep as the document.
std::string nested_groups(int depth) {
    // Groups are named from g0 at the outside, and each one opened adds one "]}" to the closing
    // text, so both strings must grow together.
    std::string open, close;
    for (int i = 0; i < depth; ++i) {
        open += R"({"type":"group","name":"g)" + std::to_string(i) + R"(","offsetx":1,"layers":[)";
        close += "]}";
    }
    json map = tiled_map(json::array());
    std::string text = map.dump();
    // The marker must match the writer's compact output exactly, with no space after the colon; if
    // it were not found, replace() would throw.
    const std::string empty = "\"layers\":[]";
    text.replace(text.find(empty), empty.size(),
                 "\"layers\":[" + open + object_layer(json::array()).dump() + close + "]");
    return text;
}

TEST(HostileRooms, GroupLayersNestAtMostSixtyFourDeep) {
    TempDir dir;
    std::string path = dir.write("rm_Fundo.tmj", nested_groups(64));
    EXPECT_NO_THROW(assets::load_room_file(path, game_assets().sprites));
    // Depth 65 is the first one refused. Its innermost group is g64, and the 100000 deep map must
    // give the same name, which shows that the loader stops at the limit and does not go to the
    // bottom first.
    for (int depth : {65, 100000})
        EXPECT_THAT(room_error(dir, nested_groups(depth)),
                    HasSubstr("rm_Hostil.tmj: layer \"g64\": expected group layers nested at "
                              "most 64 deep"))
            << depth;
}

// Rooms and manifests that are not regular files are refused by name, without waiting on a
// FIFO or reading a device for ever.
TEST(HostileRooms, ARoomOrManifestThatIsNoRegularFileIsNamed) {
    TempDir dir;
    // An ASSERT, since without the FIFO the load would fail for another reason.
    ASSERT_EQ(::mkfifo(dir.path("rm_Fifo.tmj").c_str(), 0600), 0);
    EXPECT_THAT(asset_error([&] {
                    assets::load_room_file(dir.path("rm_Fifo.tmj"), game_assets().sprites);
                }),
                HasSubstr("rm_Fifo.tmj: cannot be read: is a FIFO, not a regular file"));

    ASSERT_EQ(::mkfifo(dir.path("tiles.tsj").c_str(), 0600), 0);
    json map = tiled_map(json::array());
    // The tileset is now a file of its own, named relative to the map, so the error must name
    // tiles.tsj and not the room that refers to it.
    map["tilesets"] = {{{"firstgid", 1}, {"source", "tiles.tsj"}}};
    EXPECT_THAT(room_error(dir, map.dump()),
                HasSubstr("tiles.tsj: cannot be read: is a FIFO, not a regular file"));

    std::filesystem::create_directories(dir.path("rooms/rm_Pasta.tmj"));
    engine::RoomRegistry rooms;
    EXPECT_THAT(asset_error([&] { assets::load_rooms(dir.path(), game_assets().sprites, rooms); }),
                HasSubstr("rm_Pasta.tmj: cannot be read: is a directory, not a regular file"));

    std::filesystem::create_directories(dir.path("sprites"));
    // The message expected below speaks of a character device, so the check has to follow the link
    // to its target.
    std::filesystem::create_symlink("/dev/zero", dir.path("sprites/zero.json"));
    engine::SpriteRegistry sprites;
    EXPECT_THAT(asset_error([&] { assets::load_sprite_manifests(dir.path(), sprites); }),
                HasSubstr("zero.json: cannot be read: is a character device, not a regular file"));
}

}  // namespace
