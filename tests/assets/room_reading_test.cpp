/*
 * Compares the two ways of loading rooms: all at once with the assets, or each when it is first
 * asked for. Most tests write a small assets folder with one broken room and check when its error
 * appears and what it says. The later ones cover read_room_number, which finds a map's number
 * without loading the room, and then run both ways over the game's own rooms.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "asset_test_support.hpp"
#include "assets/loaders.hpp"
#include "room_builder.hpp"

namespace {

using namespace assettest;
using nlohmann::json;
using ::testing::HasSubstr;

// Replaces the whole property list, so anything set before is lost. The map is taken by value and
// the caller's copy keeps its own.
json numbered(json map, int number) {
    map["properties"] = {property("number", "int", number)};
    return map;
}

// An assets folder whose rooms the game reads when it first enters them: rm_Bom is sound,
// rm_Quebrado places an object of a type that does not exist.
struct PastaComSalaQuebrada : TempDir {
    PastaComSalaQuebrada() {
        // The lists are empty but the files are present, so the broken room's unknown type is what
        // the load trips over.
        write("sprites/teste.json", R"({"family": "hud", "sprites": []})");
        write("sounds/sounds.json", R"({"sounds": []})");
        write("types.json", R"({"types": []})");
        write("rooms/rm_Bom.tmj", numbered(tiled_map(json::array()), 1).dump());
        write("rooms/rm_Quebrado.tmj",
              numbered(tiled_map({object_layer({object(4, "x", "Tipo_Que_Nao_Ha", 0, 0)})}), 2)
                  .dump());
    }
};

// Just the start of the message is matched: file, object id, name and type, then the first word of
// the reason.
constexpr const char* kQuebra = "rm_Quebrado.tmj: object 4 \"x\" (Tipo_Que_Nao_Ha): unknown";

TEST(RoomReading, ABrokenRoomStopsTheLoadWhenEveryRoomIsReadAtOnce) {
    PastaComSalaQuebrada pasta;
    EXPECT_THAT(asset_error([&] { assets::load_assets(pasta.path()); }), HasSubstr(kQuebra));
}

TEST(RoomReading, ReadWhenEnteredABrokenRoomFailsOnlyWhenAskedForAndEveryTime) {
    PastaComSalaQuebrada pasta;
    // The load succeeds and lists both names, although one of the rooms cannot be read.
    auto a = assets::load_assets(pasta.path(), assets::RoomReading::WhenEntered);
    EXPECT_EQ(a->rooms.names(), (std::vector<std::string>{"rm_Bom", "rm_Quebrado"}));
    const engine::RoomDef* bom = a->rooms.find(1);
    ASSERT_NE(bom, nullptr);
    EXPECT_EQ(bom->name, "rm_Bom");
    // Asking by number and then by name gives the same pointer, so a room that was read is kept
    // and not built twice.
    EXPECT_EQ(a->rooms.find("rm_Bom"), bom);
    // Asked twice because a failed read must not leave behind an entry that a second call would
    // return as if it were good.
    for (int vez = 0; vez < 2; ++vez)
        EXPECT_THAT(asset_error([&] { a->rooms.find("rm_Quebrado"); }), HasSubstr(kQuebra));
    EXPECT_THAT(asset_error([&] { a->rooms.find(2); }), HasSubstr(kQuebra));
    EXPECT_THAT(asset_error([&] { a->rooms.read_all(); }), HasSubstr(kQuebra));
    // A name no file has gives null, whereas a room that exists but is broken throws.
    EXPECT_EQ(a->rooms.find("rm_Nenhum"), nullptr);
}

TEST(RoomReading, NumbersAreCheckedBeforeAnyRoomIsRead) {
    PastaComSalaQuebrada pasta;
    // Takes the number rm_Quebrado already has. The error expected is about the number and not the
    // unknown type, which shows that the clash is found before that room's objects are looked at.
    pasta.write("rooms/rm_Outro.tmj", numbered(tiled_map(json::array()), 2).dump());
    EXPECT_THAT(
        asset_error([&] { assets::load_assets(pasta.path(), assets::RoomReading::WhenEntered); }),
        HasSubstr("rm_Quebrado.tmj: map property \"number\": expected a number of its "
                  "own; 2 is rm_Outro's"));
}

TEST(RoomReading, TheNumberIsTheMapsOwnWhateverComesBeforeIt) {
    TempDir pasta;
    // Decoys for a scan of the raw text: unbalanced brackets and quotes inside strings, and number
    // properties on a layer and on an object. The JSON library writes keys in alphabetical order,
    // so "layers" and all these come before the map's own "properties".
    json camada = object_layer({object(1, "{\"[", "Coisa", 0, 0), object(2, "b", "Coisa", 0, 0)});
    camada["properties"] = {property("number", "int", 7)};
    camada["objects"][1]["properties"] = {property("number", "int", 8),
                                          property("texto", "string", "a \"}]\\\" b")};
    json mapa = tiled_map({camada});
    // Without a number of its own, or with one that is not an int, the map gives -1 and not the
    // layer's 7 or the object's 8. Zero is a valid number and differs from -1.
    const std::pair<json, int> casos[] = {
        {numbered(mapa, 31), 31},
        {mapa, -1},
        {[&] {
             json m = mapa;
             m["properties"] = {property("number", "float", 2.5)};
             return m;
         }(),
         -1},
        {[&] {
             json m = mapa;
             m["properties"] = {property("speed", "int", 30), property("number", "int", 0)};
             return m;
         }(),
         0},
    };
    for (const auto& [m, numero] : casos)
        EXPECT_EQ(assets::read_room_number(pasta.write("rm_X.tmj", m.dump(2))), numero) << m;
    // The start of the file is looked at first: the number is found past it, and in a list of
    // properties that begins in it and ends past it.
    json longe = numbered(mapa, 44);
    // Three thousand objects push the map's properties far from the start of the file.
    for (int i = 0; i < 3000; ++i)
        longe["layers"][0]["objects"].push_back(object(10 + i, "pedra", "Coisa", i, 0));
    json atravessa = mapa;
    // The 30000-character text sits between the start of the list and the number.
    atravessa["properties"] = {property("texto", "string", std::string(30000, 'x')),
                               property("number", "int", 45)};
    for (const auto& [m, numero] : {std::pair{longe, 44}, std::pair{atravessa, 45}}) {
        const std::string texto = m.dump(2);
        // Guards the premise: a text of 24 KiB or less might not reach past the part read first.
        ASSERT_GT(texto.size(), 24u * 1024);
        EXPECT_EQ(assets::read_room_number(pasta.write("rm_X.tmj", texto)), numero);
    }
    // A missing file gives -1 as well, with no exception.
    EXPECT_EQ(assets::read_room_number(pasta.path("rm_Nao_Ha.tmj")), -1);
}

TEST(RoomReading, EveryRoomOfTheGameIsReadAlikeBothWays) {
    auto a = assets::load_assets(source_assets(), assets::RoomReading::WhenEntered);
    const engine::RoomRegistry& lidas = game_assets().rooms;
    EXPECT_EQ(a->rooms.names(), lidas.names());
    for (const std::string& nome : lidas.names()) {
        // This call is what reads the room; the comparison then covers its number and how many
        // instances it has, not their contents.
        const engine::RoomDef* depois = a->rooms.find(nome);
        ASSERT_NE(depois, nullptr) << nome;
        EXPECT_EQ(depois->number, lidas.find(nome)->number) << nome;
        EXPECT_EQ(depois->instances.size(), lidas.find(nome)->instances.size()) << nome;
    }
}

}  // namespace
