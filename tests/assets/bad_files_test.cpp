/*
 * Loads broken rooms and asset folders, beside a few good ones, and checks that the refusal is an
 * AssetError naming the file, the entry and what was expected. Room cases build a map as JSON,
 * write it to a temporary folder and load it against the game's own sprites; manifest cases start
 * from a small folder that loads and change one part of it. Messages are matched by a part of
 * their text, so a change of the loader's wording has to be made here as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "asset_test_support.hpp"
#include "room_builder.hpp"

namespace {

using namespace assettest;
using nlohmann::json;
using ::testing::HasSubstr;

// The object type that the room cases place. Its fields take a number and a string, and the error
// for an unknown parameter lists them in the order declared here. The empty second argument is the
// parent; the type list test at the end depends on it being empty.
const engine::TypeDef<AlvoDeTeste> alvo_def{
    "Teste_Erro_Alvo", "", [](auto& t) {
        t.field("velocidade", &AlvoDeTeste::velocidade).field("nome", &AlvoDeTeste::nome);
    }};

// The file is rm_Ruim.tmj each time, which is why the expected messages start with that name, and
// a second call in one test overwrites the first map. A room that loads fails the test through
// asset_error, so a room expected to load cannot go through here.
std::string room_text_error(const TempDir& dir, const std::string& text) {
    std::string path = dir.write("rm_Ruim.tmj", text);
    return asset_error([&] { assets::load_room_file(path, game_assets().sprites); });
}

std::string room_error(const TempDir& dir, const json& map) {
    return room_text_error(dir, map.dump(1));
}

// Wraps one object in an otherwise plain map, so that what a case puts in the object is what the
// loader objects to.
json one_object(json o) {
    return tiled_map({object_layer({std::move(o)})});
}

TEST(BadRoomFiles, AMissingFileIsNamed) {
    std::string e =
        asset_error([] { assets::load_room_file("/nao/existe/rm_X.tmj", game_assets().sprites); });
    EXPECT_THAT(e, HasSubstr("/nao/existe/rm_X.tmj: cannot be read"));
}

TEST(BadRoomFiles, BadJsonNamesTheLine) {
    TempDir dir;
    std::string e = room_text_error(dir, "{\n  \"type\": \"map\",\n  \"width\": 20,,\n}");
    EXPECT_THAT(e, HasSubstr("rm_Ruim.tmj: line 3: bad JSON"));
}

// The arguments of object give its id, name and type, and the label in the message is made from
// the same three: object 7 "coisa" (Nao_Existe).
TEST(BadRoomFiles, AnUnknownObjectTypeNamesTheObject) {
    TempDir dir;
    std::string e = room_error(dir, one_object(object(7, "coisa", "Nao_Existe", 0, 0)));
    EXPECT_THAT(
        e, HasSubstr(
               "rm_Ruim.tmj: object 7 \"coisa\" (Nao_Existe): unknown object type \"Nao_Existe\""));
}

// The object's type is a known one here, so loading gets past it and the timeline is what fails.
// The message says "property" and not "creation parameter", since timeline is not one of the
// type's fields.
TEST(BadRoomFiles, AnUnknownTimelineNamesTheObjectAndTheTimeline) {
    TempDir dir;
    json o = object(5, "caixa", "Teste_Erro_Alvo", 0, 0);
    o["properties"] = {property("timeline", "string", "tl_Nao_Existe")};
    std::string e = room_error(dir, one_object(o));
    EXPECT_THAT(e, HasSubstr("object 5 \"caixa\" (Teste_Erro_Alvo): property \"timeline\": "
                             "unknown timeline \"tl_Nao_Existe\""));
}

// With an empty type the label has no brackets after the name.
TEST(BadRoomFiles, AnObjectWithoutATypeIsRefused) {
    TempDir dir;
    std::string e = room_error(dir, one_object(object(3, "sem tipo", "", 0, 0)));
    EXPECT_THAT(e, HasSubstr("object 3 \"sem tipo\": expected an object type"));
}

// The name is one letter short of velocidade. Listing the fields lets whoever wrote the room spot
// the slip.
TEST(BadRoomFiles, AnUnknownCreationParameterListsTheFields) {
    TempDir dir;
    json o = object(12, "alvo", "Teste_Erro_Alvo", 0, 0);
    o["properties"] = {property("velocidad", "float", 4)};
    std::string e = room_error(dir, one_object(o));
    EXPECT_THAT(
        e, HasSubstr(
               "object 12 \"alvo\" (Teste_Erro_Alvo): unknown creation parameter \"velocidad\""));
    EXPECT_THAT(e, HasSubstr("the fields velocidade, nome"));
}

// Both directions are tried: a string for the number field, then a number for the string field.
// The object has no name, so its label goes straight from the id to the type.
TEST(BadRoomFiles, AValueOfTheWrongKindSaysWhatWasExpected) {
    TempDir dir;
    json o = object(5, "", "Teste_Erro_Alvo", 0, 0);
    o["properties"] = {property("velocidade", "string", "depressa")};
    EXPECT_THAT(room_error(dir, one_object(o)),
                HasSubstr("object 5 (Teste_Erro_Alvo): creation parameter \"velocidade\": expected "
                          "a number, not a string"));
    o["properties"] = {property("nome", "int", 3)};
    EXPECT_THAT(room_error(dir, one_object(o)),
                HasSubstr("creation parameter \"nome\": expected a string, not a number"));
}

// A room may give a sprite by its name, but only one the manifests hold.
TEST(BadRoomFiles, ASpriteGivenByAnUnknownNameIsNamed) {
    TempDir dir;
    json o = object(4, "", "Teste_Erro_Alvo", 0, 0);
    o["properties"] = {property("sprite_index", "string", "spr_Caixa")};
    // The correct name has to load first, which shows that the swapped letters in spr_Caxia below
    // are what is refused. It is loaded directly, since room_error would count a success as a
    // failure.
    EXPECT_NO_THROW(assets::load_room_file(dir.write("rm_Bom.tmj", one_object(o).dump(1)),
                                           game_assets().sprites));
    o["properties"] = {property("sprite_index", "string", "spr_Caxia")};
    EXPECT_THAT(room_error(dir, one_object(o)),
                HasSubstr("object 4 (Teste_Erro_Alvo): creation parameter \"sprite_index\": "
                          "expected a sprite of the sprite manifests; there is no sprite "
                          "\"spr_Caxia\""));
}

// These properties are not fields of the type, and each step replaces the whole list, so the
// faults do not add up. The map has no polyline, so no path name can be found in it, and
// path_speed is refused when it comes without a path.
TEST(BadRoomFiles, StatementPropertiesAreChecked) {
    TempDir dir;
    json o = object(6, "", "Teste_Erro_Alvo", 0, 0);
    o["properties"] = {property("timer_12", "int", 3)};
    EXPECT_THAT(room_error(dir, one_object(o)),
                HasSubstr("object 6 (Teste_Erro_Alvo): property \"timer_12\": expected timer_N"));
    o["properties"] = {property("path", "string", "nenhum")};
    EXPECT_THAT(
        room_error(dir, one_object(o)),
        HasSubstr("property \"path\": expected a path (polyline) of the room named \"nenhum\""));
    o["properties"] = {property("path_speed", "float", 3)};
    EXPECT_THAT(room_error(dir, one_object(o)), HasSubstr("expected a property \"path\""));
    // Path "a" does not exist either, yet the message has to speak of the value of path_end. A
    // loader that stopped at the missing path would fail this case.
    o["properties"] = {property("path", "string", "a"), property("path_end", "string", "volta")};
    EXPECT_THAT(room_error(dir, one_object(o)),
                HasSubstr("expected stop, restart, continue or reverse"));
}

// The tileset is written inside the map. Its name is what has to match a sprite; the message says
// nothing of the image x.png.
TEST(BadRoomFiles, AMissingTilesetSpriteIsNamed) {
    TempDir dir;
    json map = tiled_map(json::array());
    map["tilesets"] = {{{"firstgid", 1},
                        {"name", "spr_Nada"},
                        {"image", "x.png"},
                        {"tilewidth", 70},
                        {"tileheight", 70},
                        {"columns", 1},
                        {"tilecount", 1}}};
    EXPECT_THAT(room_error(dir, map),
                HasSubstr("rm_Ruim.tmj: tileset \"spr_Nada\": expected the tileset's name to be a "
                          "sprite of the sprite manifests; there is no sprite \"spr_Nada\""));
}

// Here the tileset is a file of its own, so two files are involved and the message names both. The
// expected text stops before the full path, which changes with the temporary folder.
TEST(BadRoomFiles, AMissingTilesetFileIsNamedWithTheMapThatUsesIt) {
    TempDir dir;
    json map = tiled_map(json::array());
    map["tilesets"] = {{{"firstgid", 1}, {"source", "tiles/spr_Nada.tsj"}}};
    EXPECT_THAT(room_error(dir, map),
                HasSubstr("rm_Ruim.tmj: tileset tiles/spr_Nada.tsj: there is no file "));
}

TEST(BadRoomFiles, ATileOfNoTilesetIsNamedByItsCell) {
    TempDir dir;
    json data = json::array();
    // The layer is 20 cells wide and 10 high, so 200 values. Index 21 is 1 * 20 + 1, which is
    // column 1 of row 1 counted from zero, the "cell 1,1" of the message. Zero is Tiled's empty
    // cell, so the 5 is the only tile to look up, and the map has no tilesets.
    for (int i = 0; i < 200; ++i) data.push_back(i == 21 ? 5 : 0);
    json map = tiled_map({{{"id", 1},
                           {"name", "chao"},
                           {"type", "tilelayer"},
                           {"width", 20},
                           {"height", 10},
                           {"data", data}}});
    EXPECT_THAT(room_error(dir, map),
                HasSubstr("layer \"chao\", cell 1,1: tile 5 belongs to no tileset of the map"));
}

// The sprite's name is the image's file name without its ending, as the message shows by leaving
// out .png.
TEST(BadRoomFiles, AMissingBackgroundSpriteIsNamed) {
    TempDir dir;
    json map = tiled_map({{{"id", 1},
                           {"name", "ceu"},
                           {"type", "imagelayer"},
                           {"image", "spr_Ceu_Que_Nao_Ha.png"}}});
    EXPECT_THAT(
        room_error(dir, map),
        HasSubstr("layer \"ceu\": expected its image (or its property \"sprite\") to name "
                  "a sprite of the sprite manifests; there is no sprite \"spr_Ceu_Que_Nao_Ha\""));
}

// Three things that are valid in Tiled but not taken here: an endless map, tile data packed into a
// string, and a map property with a name the loader does not know. The last is refused rather than
// ignored, so a misspelt one does not go unnoticed.
TEST(BadRoomFiles, UnsupportedTiledFeaturesAreRefusedWithTheFix) {
    TempDir dir;
    json map = tiled_map(json::array());
    map["infinite"] = true;
    EXPECT_THAT(room_error(dir, map), HasSubstr("key \"infinite\": expected a fixed-size map"));
    json layer = {{"id", 1},      {"name", "t"},          {"type", "tilelayer"}, {"width", 20},
                  {"height", 10}, {"encoding", "base64"}, {"data", "AAAA"}};
    EXPECT_THAT(room_error(dir, tiled_map({layer})),
                HasSubstr("layer \"t\": expected tile data as a plain list"));
    json map2 = tiled_map(json::array());
    map2["properties"] = {property("velocidade", "int", 30)};
    EXPECT_THAT(room_error(dir, map2),
                HasSubstr("map property \"velocidade\": expected one of number, speed"));
}

// A wrong kind of value must not surface as the JSON library's own exception: asset_error catches
// only AssetError, so anything else would escape and fail the test. As the id itself is
// unreadable, the label says "object with a bad id" in place of a number.
TEST(BadRoomFiles, ValuesOfAnUnexpectedKindAreAnAssetError) {
    TempDir dir;
    json o = object(1, "", "Teste_Erro_Alvo", 0, 0);
    o["id"] = "um";
    EXPECT_THAT(room_error(dir, one_object(o)),
                HasSubstr("rm_Ruim.tmj: object with a bad id (Teste_Erro_Alvo): key \"id\": "
                          "expected a whole number from 0 to"));
    json map = tiled_map(json::array());
    map["width"] = "vinte";
    EXPECT_THAT(room_error(dir, map),
                HasSubstr("map: key \"width\": expected a whole number from 1 to 100000"));
}

// The first bytes of a file of each kind the manifests name.
const std::string kSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"8\" height=\"8\"/>";
// The length is given because these bytes include zeros, and a string made from the literal alone
// would end at the first one. It has to be changed along with the bytes.
const std::string kPng = std::string("\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR", 16);
const std::string kWav = std::string("RIFF\x24\0\0\0WAVEfmt ", 16);
const std::string kMidi = std::string("MThd\0\0\0\x06\0\x01\0\x01", 12);

// A small assets folder that loads, for breaking one of its files at a time.
struct SmallAssets : TempDir {
    // Writes one sprite, one sound, an empty type list and one room. TempDir is the base class, so
    // its folder exists by the time these files are written.
    SmallAssets() {
        write("sprites/standin/spr_Um.svg", kSvg);
        write("sounds/snd_Um.wav", kWav);
        sprites(R"({"name": "spr_Um", "size": [8, 8], "files": ["sprites/standin/spr_Um.svg"]})");
        sounds(
            R"({"name": "snd_Um", "index": 0, "kind": "effect", "frames": 3, "file": "sounds/snd_Um.wav"})");
        types("");
        room("rm_Um", 1);
    }
    // Replaces the whole manifest, so spr_Um is gone from it unless the new entries name it again.
    // Its SVG stays on disk, and other entries can use it as art that exists. The entries go in as
    // raw text, commas included; sounds and types work in the same way.
    void sprites(const std::string& entries) const {
        write("sprites/teste.json", "{\"family\": \"hud\", \"sprites\": [" + entries + "]}");
    }
    void sounds(const std::string& entries) const {
        write("sounds/sounds.json", "{\"sounds\": [" + entries + "]}");
    }
    void types(const std::string& entries) const {
        write("types.json", "{\"types\": [" + entries + "]}");
    }
    // A negative number leaves the property out altogether, for the case of a room without one.
    // Calling it again with the same name overwrites the room.
    void room(const std::string& name, int number) const {
        json map = tiled_map(json::array());
        if (number >= 0) map["properties"] = {property("number", "int", number)};
        write("rooms/" + name + ".tmj", map.dump());
    }
    // Loads the folder as it stands now, so one test can change a file and ask again. A folder
    // that loads fails the test.
    std::string error() const {
        return asset_error([&] { assets::load_assets(path()); });
    }
};

// The ground for the tests below: if the untouched folder did not load, their errors could come
// from it instead of from their own change. Rooms are looked up by number, here the 1 given to
// rm_Um.
TEST(BadManifests, TheSmallAssetsFolderLoads) {
    SmallAssets a;
    std::unique_ptr<assets::Assets> loaded = assets::load_assets(a.path());
    EXPECT_EQ(loaded->sprites.size(), 1);
    EXPECT_NE(loaded->rooms.find(1), nullptr);
}

// Each entry has one slip to find: no size, a misspelt origin, a slope without its corner, a box
// whose left edge 4 lies beyond its right edge 2, and a name without the prefix.
TEST(BadManifests, SpriteEntriesSayWhichKeyIsWrong) {
    SmallAssets a;
    a.sprites(R"({"name": "spr_Dois", "files": ["sprites/standin/spr_Um.svg"]})");
    EXPECT_THAT(a.error(), HasSubstr("teste.json: sprite spr_Dois: missing key \"size\""));
    a.sprites(
        R"({"name": "spr_Dois", "size": [8, 8], "orgin": [1, 1], "files": ["sprites/standin/spr_Um.svg"]})");
    EXPECT_THAT(a.error(), HasSubstr("sprite spr_Dois: unknown key \"orgin\""));
    a.sprites(
        R"({"name": "spr_Dois", "size": [8, 8], "shape": "slope", "files": ["sprites/standin/spr_Um.svg"]})");
    EXPECT_THAT(
        a.error(),
        HasSubstr("key \"shape\": expected one of box, slope_br, slope_bl, slope_tr, slope_tl"));
    a.sprites(
        R"({"name": "spr_Dois", "size": [8, 8], "box": [4, 0, 2, 8], "files": ["sprites/standin/spr_Um.svg"]})");
    EXPECT_THAT(a.error(), HasSubstr("key \"box\": expected [left, top, right, bottom]"));
    // Two files for three frames are neither one strip nor one per frame. Neither file exists, yet
    // the count is what has to be reported.
    a.sprites(R"({"name": "spr_Dois", "frames": 3, "size": [8, 8], "files": ["a.svg", "b.svg"]})");
    EXPECT_THAT(a.error(),
                HasSubstr("key \"files\": expected one strip file or one file per frame (3)"));
    a.sprites(R"({"name": "Dois", "size": [8, 8], "files": ["sprites/standin/spr_Um.svg"]})");
    EXPECT_THAT(a.error(), HasSubstr("key \"name\": expected a name starting with spr_"));
}

// The message gives the assets folder once and then the missing file relative to it, as the
// manifest writes it.
TEST(BadManifests, AMissingArtFileIsNamed) {
    SmallAssets a;
    a.sprites(R"({"name": "spr_Dois", "size": [8, 8], "files": ["sprites/spr_Dois.svg"]})");
    EXPECT_THAT(a.error(),
                HasSubstr("sprite spr_Dois: key \"files\": expected existing files under " +
                          a.path() + "; missing sprites/spr_Dois.svg"));
}

// An art or sound file of the manifests with the bytes it holds; `error` is the message of the
// load, empty when it loads.
struct KindCase {
    std::string file;  // art of a sprite when it starts spr_, else a sound's file
    std::string bytes;
    std::string error;
};

// Puts one file into the small folder, points a manifest at it and returns the error's message. It
// does not use asset_error because some callers expect the load to succeed, which is the empty
// string here.
std::string load_with(const SmallAssets& a, const KindCase& c) {
    // The start of the name picks both the folder and the manifest. The ending plays no part, so
    // spr_Dois.wav still goes in as art and gets the error for art.
    const bool art = c.file.find("spr_") == 0;
    std::string file = (art ? "sprites/" : "sounds/") + c.file;
    a.write(file, c.bytes);
    // The second frame's file, so that the message names the file of a strip that is wrong.
    if (art)
        a.sprites(R"({"name": "spr_Dois", "frames": 2, "size": [8, 8], "files": [)"
                  R"("sprites/standin/spr_Um.svg", ")" +
                  file + "\"]}");
    else
        a.sounds(R"({"name": "mus_Dois", "index": 0, "kind": "music", "frames": 3, "file": ")" +
                 file + "\"}");
    try {
        assets::load_assets(a.path());
    } catch (const assets::AssetError& e) {
        return e.what();
    }
    return "";
}

// The messages are built from a common part for each kind of file. Where the bytes are those of
// another known kind, or there are none, a further clause says so; for unknown bytes the common
// part is all that is asked for.
TEST(BadManifests, ArtAndSoundFilesMustHoldWhatTheirNamesSay) {
    const std::string svg =
        "key \"files\": expected sprites/spr_Dois.svg to be SVG art (an <svg "
        "element, after an optional XML declaration and comments)";
    const std::string png =
        "key \"files\": expected sprites/spr_Dois.png to be PNG art (starting with the PNG "
        "signature)";
    const std::string wav =
        "key \"file\": expected sounds/mus_Dois.wav to be a WAV sound (starting RIFF....WAVE)";
    const std::string midi =
        "key \"file\": expected sounds/mus_Dois.mid to be MIDI music (starting MThd)";
    // Some cases are near misses: <svgz/> begins like an svg element but is another one, and a
    // bare RIFF ends before the WAVE that has to follow. Others have good contents under an ending
    // the manifest does not take, and there the ending is what is reported.
    const std::vector<KindCase> cases = {
        {"spr_Dois.svg", kPng, svg + "; it is a PNG file"},
        {"spr_Dois.svg", "<html><body/></html>", svg},
        {"spr_Dois.svg", "<svgz/>", svg},
        {"spr_Dois.svg", "<?xml version=\"1.0\"?>\n<!-- a page -->\n<html/>", svg},
        {"spr_Dois.svg", "", svg + "; it is empty"},
        {"spr_Dois.png", kSvg, png + "; it is an SVG file"},
        {"spr_Dois.png", "PNG\r\n", png},
        {"spr_Dois.bmp", "BM",
         "key \"files\": expected a file ending .svg or .png; "
         "sprites/spr_Dois.bmp does not"},
        {"spr_Dois.wav", kWav,
         "expected a file ending .svg or .png; sprites/spr_Dois.wav does not"},
        {"mus_Dois.wav", std::string("RIFF\0\0\0\0AVI LIST", 16), wav},
        {"mus_Dois.wav", "RIFF", wav},
        {"mus_Dois.wav", kMidi, wav + "; it is a MIDI file"},
        {"mus_Dois.mid", kWav, midi + "; it is a WAV file"},
        {"mus_Dois.mid", "MTrk", midi},
        {"mus_Dois.ogg", "OggS",
         "key \"file\": expected a file ending .wav or .mid; sounds/mus_Dois.ogg does not"},
        {"mus_Dois.svg", kSvg, "expected a file ending .wav or .mid; sounds/mus_Dois.svg does not"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const KindCase& c = cases[i];
        // Made anew in each pass and removed at its end. TempDir names its folder after the
        // process and the test, so two alive at once in one test would share a folder and delete
        // each other's files.
        SmallAssets a;
        std::string e = load_with(a, c);
        // The checks below are the same lines for every case, so a failure needs this to tell
        // which one it was.
        SCOPED_TRACE("case " + std::to_string(i) + ", " + c.file);
        const bool art = c.file.find("spr_") == 0;
        EXPECT_THAT(
            e, HasSubstr(art ? "teste.json: sprite spr_Dois: " : "sounds.json: sound mus_Dois: "));
        EXPECT_THAT(e, HasSubstr(c.error));
    }
}

TEST(BadManifests, ArtAndSoundFilesOfEveryKindLoad) {
    // With its marks the comment is 5 + 2000 + 4 = 2009 bytes long, so the svg element after it
    // starts well past the part of the file that is read.
    const std::string long_comment = "<!-- " + std::string(2000, 'x') + " -->";
    // The second case puts nearly all that may come before the root element into one file: a byte
    // order mark, a space, the XML declaration, a stylesheet instruction, a comment that itself
    // contains <svg>, and a document type with an entity inside. The uppercase .SVG shows that the
    // case of the ending does not matter.
    const std::vector<KindCase> cases = {
        {"spr_Dois.svg", kSvg, ""},
        {"spr_Dois.svg",
         "\xEF\xBB\xBF <?xml version=\"1.0\"?>\r\n<?xml-stylesheet href=\"a.css\"?>\n<!-- <svg> "
         "-->\n<!DOCTYPE svg [ <!ENTITY w \"8\"> ]>\n<svg\n width=\"8\"/>",
         ""},
        {"spr_Dois.svg", "<svg>" + std::string(4000, ' ') + "</svg>", ""},
        // The check reads a few hundred bytes, and takes a prologue that goes on past them.
        {"spr_Dois.svg", long_comment + "<svg/>", ""},
        {"spr_Dois.SVG", kSvg, ""},
        {"spr_Dois.png", kPng, ""},
        {"mus_Dois.wav", kWav, ""},
        {"mus_Dois.mid", kMidi, ""},
        {"mus_Dois.midi", kMidi, ""},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const KindCase& c = cases[i];
        SmallAssets a;
        SCOPED_TRACE("case " + std::to_string(i) + ", " + c.file);
        // Comparing with the empty string, rather than testing for a throw, makes a failure print
        // the loader's message.
        EXPECT_EQ(load_with(a, c), "");
    }
}

// A missing file, an index used twice, a name that does not fit its kind, and a length of zero
// frames. For the shared index the later entry is blamed and the earlier one named as the owner.
TEST(BadManifests, SoundEntriesSayWhichKeyIsWrong) {
    SmallAssets a;
    a.sounds(
        R"({"name": "snd_Um", "index": 0, "kind": "effect", "frames": 3, "file": "sounds/snd_Nenhum.wav"})");
    EXPECT_THAT(a.error(),
                HasSubstr("sounds.json: sound snd_Um: key \"file\": expected an existing file"));
    a.sounds(
        R"({"name": "snd_Um", "index": 0, "kind": "effect", "frames": 3, "file": "sounds/snd_Um.wav"},
                {"name": "snd_Dois", "index": 0, "kind": "effect", "frames": 3, "file": "sounds/snd_Um.wav"})");
    EXPECT_THAT(
        a.error(),
        HasSubstr("sound snd_Dois: key \"index\": expected an index of its own; 0 is snd_Um's"));
    a.sounds(
        R"({"name": "snd_Um", "index": 0, "kind": "music", "frames": 3, "file": "sounds/snd_Um.wav"})");
    EXPECT_THAT(a.error(), HasSubstr("key \"name\": expected a name starting with mus_ for music"));
    a.sounds(
        R"({"name": "snd_Um", "index": 0, "kind": "effect", "frames": 0, "file": "sounds/snd_Um.wav"})");
    EXPECT_THAT(a.error(), HasSubstr("key \"frames\": expected a whole number of at least 1"));
}

// The checks have to come first because a registered type outlives the load: a list refused
// halfway would leave some of its types behind for later tests.
TEST(BadManifests, TypeListsAreCheckedBeforeAnyTypeIsRegistered) {
    SmallAssets a;
    a.types(R"({"name": "Teste_Tipo_Sem_Sprite", "sprite": "spr_Nenhum"})");
    EXPECT_THAT(
        a.error(),
        HasSubstr("types.json: type Teste_Tipo_Sem_Sprite: key \"sprite\": expected a sprite"));
    a.types(R"({"name": "Teste_Tipo_Orfao", "parent": "Teste_Pai_Que_Nao_Ha"})");
    EXPECT_THAT(a.error(), HasSubstr("type Teste_Tipo_Orfao: key \"parent\": expected a type of "
                                     "this list or of the game's code"));
    // Each parent is in the list, so looking the names up one by one finds nothing wrong; only
    // following A to B and back to A shows the loop.
    a.types(
        R"({"name": "Teste_Tipo_A", "parent": "Teste_Tipo_B"}, {"name": "Teste_Tipo_B", "parent": "Teste_Tipo_A"})");
    EXPECT_THAT(a.error(), HasSubstr("expected parents that do not form a loop"));
    // Both names stood in lists that were refused, so neither may be known now. No other test in
    // the same run may register them.
    EXPECT_EQ(engine::types().find("Teste_Tipo_Orfao"), nullptr);
    EXPECT_EQ(engine::types().find("Teste_Tipo_A"), nullptr);
    // This type comes from alvo_def, with an empty parent. A list may name a type of the code, but
    // not give it a different parent.
    a.types(R"({"name": "Teste_Erro_Alvo", "parent": "Colisor_Pai"})");
    EXPECT_THAT(a.error(), HasSubstr("type Teste_Erro_Alvo: key \"parent\": expected \"\", the "
                                     "parent the game's code gives"));
}

// The parent comes from the same list as the child, and the sprite from the small folder's own
// manifest. Both type names stay registered after the test, so other tests should not expect them
// to be unknown.
TEST(BadManifests, PlainTypesAreRegisteredWithTheirParentAndSprite) {
    SmallAssets a;
    a.types(
        R"({"name": "Teste_Plano_Pai"}, {"name": "Teste_Plano", "parent": "Teste_Plano_Pai", "sprite": "spr_Um"})");
    assets::load_assets(a.path());
    const engine::ObjectType* t = engine::types().find("Teste_Plano");
    // Stops the test here, since the lines below read through the pointer.
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->sprite, "spr_Um");
    EXPECT_TRUE(t->is_a(engine::types().get("Teste_Plano_Pai")));
    assets::load_assets(a.path());  // a second load keeps the types it registered
}

// Both rooms claim number 1. The message blames rm_Um although it was written first, so rm_Dois
// has to be taken before it, as it is in order of name.
TEST(BadManifests, EveryRoomNeedsANumberOfItsOwn) {
    SmallAssets a;
    a.room("rm_Dois", 1);
    EXPECT_THAT(
        a.error(),
        HasSubstr(
            "rm_Um.tmj: map property \"number\": expected a number of its own; 1 is rm_Dois's"));
    // Writes rm_Dois again without a number, which also ends the clash, so the missing property is
    // the one fault left.
    a.room("rm_Dois", -1);
    EXPECT_THAT(a.error(),
                HasSubstr("rm_Dois.tmj: map property \"number\": expected the room's number"));
}

}  // namespace
