/*
 * Turns a Tiled JSON map into an engine::RoomDef and refuses what the engine cannot represent.
 * Both entry points go through read_room, which finishes the type registry and turns JSON library
 * errors into errors of the file. RoomReader then reads the header, the tilesets and the layers in
 * that order, because tiles need the tile size and the sorted tilesets, and timers need the room
 * speed. Paths that instances name are checked last, since a path may stand in a later layer.
 */
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "assets/assets.hpp"
#include "assets/json_file.hpp"
#include "engine/instance.hpp"
#include "engine/object_type.hpp"
#include "engine/timeline.hpp"

namespace assets {
namespace {

using nlohmann::json;

// These are the top four bits of a tile number. A number with any of them set is refused, so what
// remains is below 0x10000000 and fits an int.
constexpr std::uint32_t kFlipBits = 0xF0000000u;  // flipped, rotated or hexagonal tiles
// Given to an image layer that has no depth property.
constexpr double kDefaultImageLayerDepth = 10000000;

// Bounds on the numbers of a map, each far beyond any real room, that keep every sum and
// product of them within the range of the integers and reals they are kept in.
constexpr double kMaxNumber = 1e9;      // positions, sizes, depths, speeds, properties
constexpr int kMaxMapTiles = 100000;    // a map's width or height in tiles
constexpr int kMaxTileSize = 4096;      // a tile's width or height, margin or spacing
constexpr int kMaxColumns = 65536;      // a tileset's columns
constexpr int kMaxTileCount = 1 << 24;  // a tileset's tiles
constexpr int kMaxGid = 1 << 28;        // a first tile number, below the flip bits
constexpr int kMaxObjectId = 1 << 30;
constexpr int kMaxRoomNumber = 1 << 20;
constexpr int kMaxRoomSpeed = 1000;
constexpr int kMaxGroupDepth = 64;  // group layers inside group layers

// One tileset as the map numbers it: it holds the tile numbers from firstgid to firstgid +
// tilecount - 1.
struct Tileset {
    int firstgid = 1;
    std::string name;
    engine::SpriteId sprite = engine::kNoSprite;
    int tilewidth = 0, tileheight = 0, margin = 0, spacing = 0, columns = 0, tilecount = 0;
};

// A Tiled custom property as the engine sees it.
struct Property {
    std::string name;
    std::string tiled_type;
    // A double for int, float, bool and color properties, a string for string and file properties.
    engine::Value value;
};

// A whole number of the file within [low, high], or nothing.
std::optional<std::int64_t> whole_in(const json& v, std::int64_t low, std::int64_t high) {
    std::int64_t n = 0;
    if (v.is_number_unsigned()) {
        // Compared while still unsigned, because a value above the signed range would turn
        // negative in the conversion and slip past this bound. `high` must therefore not be
        // negative.
        if (v.get<std::uint64_t>() > std::uint64_t(high)) return std::nullopt;
        n = std::int64_t(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
        n = v.get<std::int64_t>();
    } else {
        // A number written with a fraction or an exponent is stored as a float and ends here, so
        // 3.0 is refused although its value is whole.
        return std::nullopt;
    }
    if (n < low || n > high) return std::nullopt;
    return n;
}

// Also keeps out numbers that are valid JSON but far too large for a room; the bound itself, 1e9,
// is still accepted on both sides of zero.
bool finite_number(const json& v) {
    return v.is_number() && std::isfinite(v.get<double>()) &&
           std::abs(v.get<double>()) <= kMaxNumber;
}

// Names an object in messages, for instance: object 12 "door" (Exit). It has to work on objects
// that are themselves faulty, so a bad id becomes part of the text instead of an error. A missing
// id is shown as 0.
std::string object_label(const json& obj) {
    auto id_key = obj.find("id");
    std::optional<std::int64_t> id =
        id_key == obj.end() ? std::optional<std::int64_t>(0) : whole_in(*id_key, 0, kMaxObjectId);
    std::string label = "object " + (id ? std::to_string(*id) : std::string("with a bad id"));
    std::string name = obj.value("name", "");
    if (!name.empty()) label += " \"" + name + "\"";
    // "type" wins whenever the key is present, even with an empty value; "class" is consulted just
    // when "type" is absent. The same lookup is used wherever this reader needs the object's type.
    std::string type = obj.value("type", obj.value("class", ""));
    if (!type.empty()) label += " (" + type + ")";
    return label;
}

// Leaves the fields other than `kind` at their defaults for the caller to fill in.
engine::PlacedStatement statement(engine::PlacedStatement::Kind kind) {
    engine::PlacedStatement s;
    s.kind = kind;
    return s;
}

std::string value_kind(const engine::Value& v) {
    return std::holds_alternative<double>(v) ? "a number" : "a string";
}

// Reads one map into room_. An instance serves for a single read, because read() moves the
// finished room out and the tilesets and path uses stay behind. Failures leave by exception, so a
// half-read room is never returned.
class RoomReader {
  public:
    RoomReader(std::string path, const engine::SpriteRegistry& sprites)
        : path_(std::move(path)), sprites_(sprites) {}

    engine::RoomDef read() { return read(read_json_file(path_)); }

    engine::RoomDef read(const json& map) {
        if (!map.is_object() || map.value("type", "") != "map")
            fail(path_, "expected a Tiled map (JSON with \"type\": \"map\")");
        room_.source = path_;
        // The room is named after its file: "rooms/cave.tmj" gives "cave".
        room_.name = std::filesystem::path(path_).stem().string();
        read_map_header(map);
        read_tilesets(map);
        if (!map.contains("layers") || !map["layers"].is_array())
            fail(path_, "key \"layers\": expected a list of layers");
        // Top-level layers start without an offset and at group depth 0.
        for (const json& layer : map["layers"]) read_layer(layer, 0, 0, 0);
        check_paths();
        return std::move(room_);
    }

  private:
    [[noreturn]] void fail_at(const std::string& where, const std::string& what) const {
        fail(path_, where + ": " + what);
    }

    // A number of the object; what is not a number is taken as missing, but a number out
    // of range is refused.
    double number_of(const json& obj, const char* key, double fallback,
                     const std::string& where) const {
        auto it = obj.find(key);
        // A string or null here gives the fallback too, unlike whole_or, which refuses a key with
        // a bad value.
        if (it == obj.end() || !it->is_number()) return fallback;
        if (!finite_number(*it))
            fail_at(where, std::string("key \"") + key + "\": expected a number from " +
                               bound_text(-kMaxNumber) + " to " + bound_text(kMaxNumber));
        return it->get<double>();
    }

    // %g keeps the bound short: 1e9 appears as 1e+09, where std::to_string would print all its
    // digits and six decimals.
    static std::string bound_text(double v) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%g", v);
        return buf;
    }

    // For a required key: a missing one, a fraction and a number out of range share one message.
    // The bounds are ints, so the final conversion cannot lose anything.
    int whole(const json& obj, const char* key, const std::string& where, int minimum,
              int maximum) const {
        auto it = obj.find(key);
        std::optional<std::int64_t> n =
            it == obj.end() ? std::nullopt : whole_in(*it, minimum, maximum);
        if (!n)
            fail_at(where, std::string("key \"") + key + "\": expected a whole number from " +
                               std::to_string(minimum) + " to " + std::to_string(maximum));
        return int(*n);
    }

    // The fallback is for a missing key alone, and it is returned without being held against the
    // bounds.
    int whole_or(const json& obj, const char* key, const std::string& where, int fallback,
                 int minimum, int maximum) const {
        return obj.contains(key) ? whole(obj, key, where, minimum, maximum) : fallback;
    }

    // Reads the custom properties of a map, layer or object, in file order. Each value is checked
    // against its declared type and reduced to a number or a string, so callers need to tell just
    // those two apart. No "properties" key means an empty list; a type outside the handled ones is
    // refused.
    std::vector<Property> properties(const json& owner, const std::string& where) const {
        std::vector<Property> out;
        auto it = owner.find("properties");
        if (it == owner.end()) return out;
        if (!it->is_array()) fail_at(where, "key \"properties\": expected a list");
        for (const json& p : *it) {
            if (!p.is_object() || !p.contains("name") || !p["name"].is_string() ||
                !p.contains("value"))
                fail_at(where, "expected each property to have a name and a value");
            Property prop;
            prop.name = p["name"].get<std::string>();
            // A property without a type is taken as a string.
            prop.tiled_type = p.value("type", "string");
            const json& v = p["value"];
            std::string what = "property \"" + prop.name + "\"";
            if (prop.tiled_type == "int" || prop.tiled_type == "float") {
                if (!finite_number(v))
                    fail_at(where, what + ": expected a number from " + bound_text(-kMaxNumber) +
                                       " to " + bound_text(kMaxNumber));
                prop.value = v.get<double>();
            } else if (prop.tiled_type == "bool") {
                if (!v.is_boolean()) fail_at(where, what + ": expected true or false");
                // Callers test such a value with > 0.5, so a bool and a number work alike there.
                prop.value = v.get<bool>() ? 1.0 : 0.0;
            } else if (prop.tiled_type == "color") {
                prop.value = double(colour_value(v, where + ": " + what));
            } else if (prop.tiled_type == "string" || prop.tiled_type == "file") {
                if (!v.is_string()) fail_at(where, what + ": expected a string");
                prop.value = v.get<std::string>();
            } else {
                fail_at(where, what +
                                   ": expected a property of type int, float, bool, color, "
                                   "string or file, not " +
                                   prop.tiled_type);
            }
            out.push_back(std::move(prop));
        }
        return out;
    }

    // #RRGGBB or #AARRGGBB as the number 0xRRGGBB.
    std::uint32_t colour_value(const json& v, const std::string& where) const {
        // Something other than a string becomes empty and fails the length test below.
        std::string s = v.is_string() ? v.get<std::string>() : "";
        // The digits are checked before std::stoul sees them, because it would otherwise throw on
        // bad text or stop early at the first wrong character.
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                  s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!ok) fail(path_, where + ": expected a colour #RRGGBB or #AARRGGBB");
        // Takes the last six digits, which drops the alpha pair: #80FF0000 and #FF0000 both give
        // 0xFF0000.
        return std::uint32_t(std::stoul(s.substr(s.size() - 6), nullptr, 16));
    }

    // std::get throws if the value is a string; number_property checks that first.
    static double as_number(const Property& p) { return std::get<double>(p.value); }

    double number_property(const Property& p, const std::string& where) const {
        if (!std::holds_alternative<double>(p.value))
            fail_at(where, "property \"" + p.name + "\": expected a number");
        return as_number(p);
    }

    // Sets the room's size, background, number, speed and view. It has to run before the layers:
    // tile_w_ and tile_h_ place the tiles, and room_.speed converts timers given in seconds. An
    // unknown map property is refused, so a misspelt name does not pass unnoticed.
    void read_map_header(const json& map) {
        if (map.value("infinite", false))
            fail(path_,
                 "key \"infinite\": expected a fixed-size map (Tiled: Map > Map Properties, "
                 "Infinite off)");
        if (map.value("orientation", "orthogonal") != "orthogonal")
            fail(path_, "key \"orientation\": expected \"orthogonal\"");
        int w = whole(map, "width", "map", 1, kMaxMapTiles);
        int h = whole(map, "height", "map", 1, kMaxMapTiles);
        tile_w_ = whole(map, "tilewidth", "map", 1, kMaxTileSize);
        tile_h_ = whole(map, "tileheight", "map", 1, kMaxTileSize);
        // Sizes are in pixels: 40 tiles of 16 make a width of 640.
        room_.width = double(w) * tile_w_;
        room_.height = double(h) * tile_h_;
        if (map.contains("backgroundcolor")) {
            std::uint32_t c = colour_value(map["backgroundcolor"], "key \"backgroundcolor\"");
            room_.background = engine::Color::hex(c);
        }
        for (const Property& p : properties(map, "map")) {
            std::string where = "map property \"" + p.name + "\"";
            if (p.name == "number") {
                double n = number_property(p, "map");
                // number_property accepts fractions, so wholeness is tested here before the value
                // is cut to an int.
                if (n < 0 || n > kMaxRoomNumber || n != std::floor(n))
                    fail(path_, where + ": expected a whole number from 0 to " +
                                    std::to_string(kMaxRoomNumber));
                room_.number = int(n);
            } else if (p.name == "speed") {
                double n = number_property(p, "map");
                if (n < 1 || n > kMaxRoomSpeed || n != std::floor(n))
                    fail(path_, where + ": expected frames per second from 1 to " +
                                    std::to_string(kMaxRoomSpeed));
                room_.speed = int(n);
            } else if (p.name == "view_x")
                room_.view.x = number_property(p, "map");
            else if (p.name == "view_y")
                room_.view.y = number_property(p, "map");
            else if (p.name == "view_width")
                room_.view.width = number_property(p, "map");
            else if (p.name == "view_height")
                room_.view.height = number_property(p, "map");
            else if (p.name == "view_hborder")
                room_.view.hborder = number_property(p, "map");
            else if (p.name == "view_vborder")
                room_.view.vborder = number_property(p, "map");
            else if (p.name == "view_max_hspeed")
                room_.view.max_hspeed = number_property(p, "map");
            else if (p.name == "view_max_vspeed")
                room_.view.max_vspeed = number_property(p, "map");
            else
                fail(path_, where +
                                ": expected one of number, speed, view_x, view_y, view_width, "
                                "view_height, view_hborder, view_vborder, view_max_hspeed, "
                                "view_max_vspeed");
        }
        // Checked after the loop because the two values may come from separate properties in
        // either order, or be the view's defaults.
        if (room_.view.width <= 0 || room_.view.height <= 0)
            fail(path_, "map properties view_width, view_height: expected a view larger than 0");
    }

    // Gathers the tilesets, written either inside the map or in files of their own. A map without
    // the key simply has none, and then any tile other than 0 is refused later.
    void read_tilesets(const json& map) {
        if (!map.contains("tilesets")) return;
        if (!map["tilesets"].is_array()) fail(path_, "key \"tilesets\": expected a list");
        for (const json& ref : map["tilesets"]) {
            if (!ref.is_object()) fail(path_, "tilesets: expected objects");
            // Comes from the map's reference even for an external tileset, since the same tileset
            // file may start at a different number in each map.
            int firstgid = whole(ref, "firstgid", "tileset", 1, kMaxGid);
            if (ref.contains("source")) {
                std::string source =
                    ref["source"].is_string() ? ref["source"].get<std::string>() : "";
                // An external tileset is looked for relative to the folder of the map, not the
                // working directory: "rooms/cave.tmj" with source "../tiles/rock.tsj" gives
                // "tiles/rock.tsj".
                std::string file = (std::filesystem::path(path_).parent_path() / source)
                                       .lexically_normal()
                                       .string();
                // Tested before the file is looked for, so that an XML tileset gets advice on
                // saving it instead of a JSON syntax error.
                if (std::filesystem::path(source).extension() == ".tsx")
                    fail(path_, "tileset " + source +
                                    ": expected a JSON tileset (.tsj); save it as "
                                    "JSON in Tiled");
                // Takes the error so that exists() does not throw; a path that cannot be examined
                // is then reported as having no file.
                std::error_code missing;
                if (!std::filesystem::exists(file, missing))
                    fail(path_, "tileset " + source + ": there is no file " + file);
                // Passes the tileset's own path, so that messages about its image and its sprite
                // name that file and not the map.
                tilesets_.push_back(read_tileset(read_json_file(file), firstgid, file));
            } else {
                tilesets_.push_back(read_tileset(ref, firstgid, path_));
            }
        }
        // tileset_of relies on this order: it takes the last tileset that starts at or below a
        // tile number.
        std::sort(tilesets_.begin(), tilesets_.end(),
                  [](const Tileset& a, const Tileset& b) { return a.firstgid < b.firstgid; });
    }

    // Ties a tileset to the sprite of the same name, whose picture the tiles are cut from. The
    // image path in the file is not followed; the key just has to exist, which rules out
    // collections of images.
    Tileset read_tileset(const json& ts, int firstgid, const std::string& file) const {
        Tileset t;
        t.firstgid = firstgid;
        t.name = ts.value("name", "");
        std::string where = "tileset \"" + t.name + "\"";
        if (!ts.contains("image"))
            fail(file, where +
                           ": expected a tileset made from one image (collections of images "
                           "are not supported)");
        t.sprite = sprites_.find(t.name);
        if (t.sprite == engine::kNoSprite)
            fail(file, where +
                           ": expected the tileset's name to be a sprite of the sprite "
                           "manifests; there is no sprite \"" +
                           t.name + "\"");
        t.tilewidth = whole(ts, "tilewidth", where, 1, kMaxTileSize);
        t.tileheight = whole(ts, "tileheight", where, 1, kMaxTileSize);
        t.margin = whole_or(ts, "margin", where, 0, 0, kMaxTileSize);
        t.spacing = whole_or(ts, "spacing", where, 0, 0, kMaxTileSize);
        t.columns = whole(ts, "columns", where, 1, kMaxColumns);
        t.tilecount = whole(ts, "tilecount", where, 1, kMaxTileCount);
        const engine::SpriteInfo& s = sprites_.get(t.sprite);
        // A missing size counts as matching. One that is given must equal the sprite's, since the
        // tile positions are worked out from the tileset's grid and would cut the wrong pieces
        // from a picture of another size.
        int iw = whole_or(ts, "imagewidth", where, s.width, 0, std::numeric_limits<int>::max());
        int ih = whole_or(ts, "imageheight", where, s.height, 0, std::numeric_limits<int>::max());
        if (iw != s.width || ih != s.height)
            fail(file, where + ": expected an image of " + std::to_string(s.width) + "x" +
                           std::to_string(s.height) + " like the sprite, not " +
                           std::to_string(iw) + "x" + std::to_string(ih));
        return t;
    }

    // Reads one layer and, for a group, the layers inside it. `ox` and `oy` carry the sum of the
    // enclosing groups' offsets: a layer at 4 in a group at 16 places its contents from 20.
    // `depth` counts the groups around the layer.
    void read_layer(const json& layer, double ox, double oy, int depth) {
        if (!layer.is_object()) fail(path_, "layers: expected objects");
        std::string type = layer.value("type", "");
        std::string where = "layer \"" + layer.value("name", "") + "\"";
        ox += number_of(layer, "offsetx", 0, where);
        oy += number_of(layer, "offsety", 0, where);
        if (type == "tilelayer")
            read_tile_layer(layer, where, ox, oy);
        else if (type == "objectgroup")
            read_object_layer(layer, where, ox, oy);
        else if (type == "imagelayer")
            read_image_layer(layer, where, ox, oy);
        else if (type == "group") {
            // The engine gets no group of its own, just the layers inside, so a property here
            // would have nowhere to go.
            if (!properties(layer, where).empty())
                fail_at(where, "expected no properties on a group layer");
            auto children = layer.find("layers");
            if (children == layer.end()) return;
            if (!children->is_array()) fail_at(where, "key \"layers\": expected a list of layers");
            // Bounds the recursion, so that a deeply nested file gives an error instead of
            // exhausting the stack. At depth 64 a group may still appear, but it must be empty.
            if (depth >= kMaxGroupDepth && !children->empty())
                fail_at(where, "expected group layers nested at most " +
                                   std::to_string(kMaxGroupDepth) + " deep");
            for (const json& child : *children) read_layer(child, ox, oy, depth + 1);
        } else
            fail_at(where, "expected a tile, object, image or group layer, not \"" + type + "\"");
    }

    // Finds the tileset that holds a tile number. `gid` must have no flip bits, or the conversion
    // to int could go wrong. The result refers into tilesets_, which does not change once the
    // layers are being read.
    const Tileset& tileset_of(std::uint32_t gid, const std::string& where) const {
        const Tileset* found = nullptr;
        for (const Tileset& t : tilesets_)
            if (int(gid) >= t.firstgid) found = &t;
        // Catches numbers below the first tileset, in a gap between two, or past the last. With
        // firstgid 101 and 50 tiles, 150 is the last valid number and 151 is refused.
        if (!found || int(gid) >= found->firstgid + found->tilecount)
            fail_at(where, "tile " + std::to_string(gid) + " belongs to no tileset of the map");
        return *found;
    }

    // Turns the layer's list of tile numbers into placed tiles, each with its rectangle in the
    // tileset picture and its position in the room. Just the plain list form is read; chunks and
    // encoded data are refused at the start with a hint on the setting to change.
    void read_tile_layer(const json& layer, const std::string& where, double ox, double oy) {
        if (layer.contains("chunks")) fail_at(where, "expected a fixed-size layer, not chunks");
        if (layer.value("encoding", "csv") != "csv")
            fail_at(where,
                    "expected tile data as a plain list (Tiled: Map Properties, Tile Layer "
                    "Format CSV)");
        engine::TileLayerDef def;
        def.name = layer.value("name", "");
        def.visible = layer.value("visible", true);
        for (const Property& p : properties(layer, where)) {
            if (p.name != "depth")
                fail_at(where,
                        "property \"" + p.name + "\": expected only \"depth\" on a tile layer");
            def.depth = number_property(p, where);
        }
        int w = whole(layer, "width", where, 1, kMaxMapTiles);
        // Asks with contains() first because operator[] on a const object needs the key to exist.
        // A missing list becomes a null value, which fails the array test below.
        const json& data = layer.contains("data") ? layer["data"] : json();
        if (!data.is_array()) fail_at(where, "key \"data\": expected a list of tile numbers");
        for (std::size_t i = 0; i < data.size(); ++i) {
            std::optional<std::int64_t> number =
                whole_in(data[i], 0, std::numeric_limits<std::uint32_t>::max());
            if (!number) fail_at(where, "key \"data\": expected tile numbers");
            std::uint32_t gid = std::uint32_t(*number);
            // 0 marks an empty cell.
            if (gid == 0) continue;
            // The list runs row by row. In a layer 20 wide, index 45 is column 5 of row 2.
            int col = int(i % std::size_t(w)), row = int(i / std::size_t(w));
            std::string cell = where + ", cell " + std::to_string(col) + "," + std::to_string(row);
            // Must come before tileset_of, which expects a plain tile number.
            if (gid & kFlipBits) fail_at(cell, "expected a tile that is not flipped or rotated");
            const Tileset& t = tileset_of(gid, cell);
            // Numbers the tile within its tileset from 0: tile 120 of a tileset starting at 101 is
            // local tile 19.
            int local = int(gid) - t.firstgid;
            engine::Tile tile;
            tile.tileset = t.sprite;
            // The margin is counted once and the spacing after each tile. With local tile 19, 8
            // columns, 16-pixel tiles, margin 1 and spacing 2, the tile is in column 3 of row 2,
            // so left is 1 + 3 * 18 = 55 and top is 1 + 2 * 18 = 37. The sums are 64-bit because a
            // tall tileset within the allowed bounds can still pass the range of int: 2^24 tiles
            // in one column, at up to 8192 pixels each, reach 2^37.
            const std::int64_t left =
                t.margin + std::int64_t(local % t.columns) * (t.tilewidth + t.spacing);
            const std::int64_t top =
                t.margin + std::int64_t(local / t.columns) * (t.tileheight + t.spacing);
            if (left > std::numeric_limits<int>::max() || top > std::numeric_limits<int>::max())
                fail_at(cell, "expected a tile that lies within its tileset's image");
            tile.left = int(left);
            tile.top = int(top);
            tile.width = t.tilewidth;
            tile.height = t.tileheight;
            // Tiled aligns a tile taller than the grid with the bottom of its cell.
            tile.x = ox + double(col) * tile_w_;
            // The bottom of the cell less the tile's height: a 64-pixel tile in row 0 of a
            // 32-pixel grid starts at oy - 32.
            tile.y = oy + double(row + 1) * tile_h_ - t.tileheight;
            def.tiles.push_back(tile);
        }
        room_.tile_layers.push_back(std::move(def));
    }

    // An image layer becomes a background. Its offset is its position, and Tiled's repeat settings
    // choose whether it is tiled across and down.
    void read_image_layer(const json& layer, const std::string& where, double ox, double oy) {
        engine::BackgroundDef def;
        def.name = layer.value("name", "");
        def.visible = layer.value("visible", true);
        def.depth = kDefaultImageLayerDepth;
        def.x = ox;
        def.y = oy;
        def.tile_h = layer.value("repeatx", false);
        def.tile_v = layer.value("repeaty", false);
        // By default the sprite is the one named like the image file, so "art/sky.png" asks for
        // "sky". The property "sprite" below overrides this.
        std::string sprite = std::filesystem::path(layer.value("image", "")).stem().string();
        for (const Property& p : properties(layer, where)) {
            // A "sprite" property that is not a string falls through to the error, as an unknown
            // name does.
            if (p.name == "depth")
                def.depth = number_property(p, where);
            else if (p.name == "hspeed")
                def.hspeed = number_property(p, where);
            else if (p.name == "vspeed")
                def.vspeed = number_property(p, where);
            else if (p.name == "sprite" && std::holds_alternative<std::string>(p.value))
                sprite = std::get<std::string>(p.value);
            else
                fail_at(where, "property \"" + p.name +
                                   "\": expected depth, hspeed, vspeed (numbers) "
                                   "or sprite (a string)");
        }
        def.sprite = sprites_.find(sprite);
        if (def.sprite == engine::kNoSprite)
            fail_at(where,
                    "expected its image (or its property \"sprite\") to name a sprite of "
                    "the sprite manifests; there is no sprite \"" +
                        sprite + "\"");
        room_.backgrounds.push_back(def);
    }

    void read_object_layer(const json& layer, const std::string& where, double ox, double oy) {
        if (!properties(layer, where).empty())
            fail_at(where, "expected no properties on an object layer (give them to its objects)");
        // value() returns a copy; binding it to a const reference keeps that copy alive for the
        // loop.
        const json& objects = layer.value("objects", json::array());
        if (!objects.is_array()) fail_at(where, "key \"objects\": expected a list");
        for (const json& obj : objects) {
            if (!obj.is_object()) fail_at(where, "expected objects");
            // Polylines and polygons describe paths for instances to follow; the other objects are
            // instances themselves.
            if (obj.contains("polyline") || obj.contains("polygon"))
                read_path(obj, ox, oy);
            else
                read_instance(obj, ox, oy);
        }
    }

    // Reads a named path. The object must have a "polyline" or "polygon" key, which the caller has
    // checked. The name is required and unique in the room because instances refer to a path by
    // it.
    void read_path(const json& obj, double ox, double oy) {
        std::string label = object_label(obj);
        engine::PathDef path;
        path.name = obj.value("name", "");
        if (path.name.empty()) fail_at(label, "expected a path (polyline) to have a name");
        if (!obj.value("type", obj.value("class", "")).empty())
            fail_at(label, "expected a path (polyline) without an object type");
        bool polygon = obj.contains("polygon");
        // A polygon starts out closed and a polyline open; the property "closed" can overrule
        // either.
        path.closed = polygon;
        for (const Property& p : properties(obj, label)) {
            if (p.name != "closed")
                fail_at(label, "property \"" + p.name + "\": expected only \"closed\" on a path");
            path.closed = number_property(p, label) > 0.5;
        }
        double x = ox + number_of(obj, "x", 0, label), y = oy + number_of(obj, "y", 0, label);
        const json& points = obj[polygon ? "polygon" : "polyline"];
        if (!points.is_array()) fail_at(label, "expected the path's points as a list");
        for (const json& pt : points) {
            if (!pt.is_object()) fail_at(label, "expected each point of the path to be an object");
            // Tiled gives the points relative to the object, so its position and the layer's
            // offset are added: an object at 100 with a point at 20 gives 120.
            path.points.push_back(
                {x + number_of(pt, "x", 0, label), y + number_of(pt, "y", 0, label)});
        }
        if (path.points.size() < 2) fail_at(label, "expected a path of at least two points");
        for (const engine::PathDef& other : room_.paths)
            if (other.name == path.name)
                fail_at(label, "expected a path name of its own; \"" + path.name + "\" is taken");
        room_.paths.push_back(std::move(path));
    }

    // Gives an instance of the type that serves just to show what kind of value its fields hold.
    // It is made on first use and kept in probes_, so that a room with many objects of one type
    // makes it once.
    const engine::Instance& probe(const engine::ObjectType& type) {
        auto& slot = probes_[&type];
        if (!slot) slot = type.make();
        return *slot;
    }

    // Turns a point or rectangle into a placed instance. Properties with a meaning of their own
    // (scale, view, timers, timeline, path) are taken first, and whatever is left must be a field
    // of the type. A field named xscale, or starting with timer_ or path, therefore cannot be set
    // from a map. The statements keep the order in which the properties stand.
    void read_instance(const json& obj, double ox, double oy) {
        std::string label = object_label(obj);
        if (obj.contains("gid"))
            fail_at(label, "expected a point or a rectangle, not a tile object");
        if (obj.value("ellipse", false) || obj.contains("text"))
            fail_at(label, "expected a point or a rectangle, not an ellipse or a text");
        std::string type_name = obj.value("type", obj.value("class", ""));
        if (type_name.empty())
            fail_at(label, "expected an object type (Tiled: the object's Class/Type)");
        const engine::ObjectType* type = engine::types().find(type_name);
        if (!type) fail_at(label, "unknown object type \"" + type_name + "\"");

        engine::PlacedInstance placed;
        placed.type = type_name;
        // Objects without an id get 0.
        placed.source_id = whole_or(obj, "id", label, 0, 0, kMaxObjectId);
        double xscale = 1, yscale = 1;
        std::optional<engine::PlacedStatement> path_statement;
        for (const Property& p : properties(obj, label)) {
            if (p.name == "xscale")
                xscale = number_property(p, label);
            else if (p.name == "yscale")
                yscale = number_property(p, label);
            else if (p.name == "follow_view") {
                // A false value adds no statement, the same as leaving the property out.
                if (number_property(p, label) > 0.5)
                    placed.statements.push_back(
                        statement(engine::PlacedStatement::Kind::FollowView));
            } else if (p.name.rfind("timer_", 0) == 0) {
                placed.statements.push_back(timer_statement(p, label));
            } else if (p.name == "timeline") {
                placed.statements.push_back(timeline_statement(p, label));
            } else if (p.name.rfind("path", 0) == 0) {
                // The path properties together make a single statement. The first of them,
                // whichever it is, reserves its place in the list; the values gather in
                // path_statement.
                if (!path_statement) {
                    path_statement = statement(engine::PlacedStatement::Kind::StartPath);
                    placed.statements.push_back(*path_statement);
                }
                path_property(p, label, *path_statement);
            } else {
                placed.params.emplace_back(p.name, p.value);
                check_param(*type, p, label);
            }
        }
        for (engine::PlacedStatement& s : placed.statements)
            if (s.kind == engine::PlacedStatement::Kind::StartPath) {
                // The reserved entry is filled in now because path_speed, path_end or
                // path_absolute may come after it was added. Before this line it holds defaults
                // alone.
                s = *path_statement;
                if (s.path.empty())
                    fail_at(label, "expected a property \"path\" naming the path to start");
                // The path may be defined further on in the map, so the name is noted with its
                // label for check_paths.
                path_uses_.emplace_back(label, s.path);
            }
        place(obj, *type, label, xscale, yscale, ox, oy, placed);
        room_.instances.push_back(std::move(placed));
    }

    // Works out position, scale and angle. For a type with a sprite, a rectangle is something to
    // fill: the sprite is stretched to its size and the instance is put where the sprite's origin
    // then falls. Otherwise the object's x and y are used as they are, and a size has no effect.
    void place(const json& obj, const engine::ObjectType& type, const std::string& label,
               double xscale, double yscale, double ox, double oy, engine::PlacedInstance& placed) {
        double x = ox + number_of(obj, "x", 0, label), y = oy + number_of(obj, "y", 0, label);
        double w = number_of(obj, "width", 0, label), h = number_of(obj, "height", 0, label);
        double rotation = number_of(obj, "rotation", 0, label);
        // A rectangle of size 0 by 0 is treated as a point.
        bool sized = !obj.value("point", false) && (w > 0 || h > 0);
        engine::SpriteId sprite =
            type.sprite.empty() ? engine::kNoSprite : sprites_.find(type.sprite);
        if (sized && sprite != engine::kNoSprite) {
            if (rotation != 0) fail_at(label, "expected a point object to rotate, not a rectangle");
            const engine::SpriteInfo& s = sprites_.get(sprite);
            // The size multiplies the scale from the properties, so its sign, which mirrors the
            // sprite, survives. A side of 0 leaves that scale alone.
            xscale *= w > 0 ? w / s.width : 1;
            yscale *= h > 0 ? h / s.height : 1;
            // Moves from the rectangle's left edge to the sprite's origin. Take a sprite 32 wide
            // with origin 8 and a rectangle 64 wide at x 100: the scale is 2 and x becomes 100 + 8
            // * 2 = 116. Mirrored, the scale is -2 and the origin lies 24 from the other edge, so
            // x becomes 100 + 24 * 2 = 148, and the sprite still covers 100 to 164.
            x += (xscale >= 0 ? s.origin_x : s.width - s.origin_x) * std::abs(xscale);
            y += (yscale >= 0 ? s.origin_y : s.height - s.origin_y) * std::abs(yscale);
        }
        placed.x = x;
        placed.y = y;
        placed.xscale = xscale;
        placed.yscale = yscale;
        // Tiled counts rotation clockwise; the sign is turned for the engine's angle.
        placed.angle = -rotation;
    }

    // Reads timer_N in frames or timer_N_seconds in seconds. The caller has already matched the
    // prefix, so its six characters can be dropped unseen.
    engine::PlacedStatement timer_statement(const Property& p, const std::string& label) const {
        std::string rest = p.name.substr(6);
        bool seconds = false;
        // Needs more than the suffix alone, so that a name without a timer number keeps its text
        // and fails the digit test.
        if (rest.size() > 8 && rest.compare(rest.size() - 8, 8, "_seconds") == 0) {
            seconds = true;
            rest.resize(rest.size() - 8);
        }
        bool digits = !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
        // Two digits at most, so std::stoi cannot overflow; -1 sends all malformed names to the
        // error below.
        int timer = digits && rest.size() < 3 ? std::stoi(rest) : -1;
        if (timer < 0 || timer >= engine::kTimers)
            fail_at(label, "property \"" + p.name +
                               "\": expected timer_N or timer_N_seconds with N "
                               "from 0 to " +
                               std::to_string(engine::kTimers - 1));
        engine::PlacedStatement s = statement(engine::PlacedStatement::Kind::SetTimer);
        s.timer = timer;
        // At a room speed of 30, timer_2_seconds with value 1.5 becomes 45 frames.
        s.frames = number_property(p, label) * (seconds ? room_.speed : 1);
        return s;
    }

    // A room gives an instance a timeline by name; the instance decides when it runs.
    engine::PlacedStatement timeline_statement(const Property& p, const std::string& label) const {
        if (!std::holds_alternative<std::string>(p.value))
            fail_at(label, "property \"timeline\": expected the name of a timeline");
        const std::string& name = std::get<std::string>(p.value);
        if (!engine::timelines().find(name))
            fail_at(label, "property \"timeline\": unknown timeline \"" + name + "\"");
        engine::PlacedStatement s = statement(engine::PlacedStatement::Kind::GiveTimeline);
        // The timeline's name travels in the field that StartPath uses for the path's name.
        s.path = name;
        return s;
    }

    // Puts one path property into the statement being gathered. Since the caller matches just the
    // prefix, any other name that begins with "path" arrives here too and is refused.
    void path_property(const Property& p, const std::string& label,
                       engine::PlacedStatement& s) const {
        std::string what = "property \"" + p.name + "\"";
        if (p.name == "path") {
            if (!std::holds_alternative<std::string>(p.value))
                fail_at(label, what + ": expected the name of a path (polyline) of the room");
            s.path = std::get<std::string>(p.value);
        } else if (p.name == "path_speed") {
            s.speed = number_property(p, label);
        } else if (p.name == "path_absolute") {
            s.absolute = number_property(p, label) > 0.5;
        } else if (p.name == "path_end") {
            static const std::map<std::string, engine::PathEnd> ends = {
                {"stop", engine::PathEnd::Stop},
                {"restart", engine::PathEnd::Restart},
                {"continue", engine::PathEnd::Continue},
                {"reverse", engine::PathEnd::Reverse}};
            // A value that is not a string is treated like an unknown word, so both get the same
            // message.
            auto it = std::holds_alternative<std::string>(p.value)
                          ? ends.find(std::get<std::string>(p.value))
                          : ends.end();
            if (it == ends.end())
                fail_at(label, what + ": expected stop, restart, continue or reverse");
            s.path_end = int(it->second);
        } else {
            fail_at(label, what + ": expected path, path_speed, path_end or path_absolute");
        }
    }

    // Checks a creation parameter while the room is loaded, so that a misspelt name or a wrong
    // kind of value is reported with the object's label. For an unknown name the message lists the
    // fields the type does have.
    void check_param(const engine::ObjectType& type, const Property& p, const std::string& label) {
        const engine::Field* field = type.field(p.name);
        if (!field) {
            std::string known;
            for (const engine::Field* f : type.all_fields())
                known += (known.empty() ? "" : ", ") + f->name;
            fail_at(label,
                    "unknown creation parameter \"" + p.name + "\"; " + type.name + " has " +
                        (known.empty() ? std::string("no fields") : "the fields " + known) +
                        " (and the room properties xscale, yscale, timer_N, timer_N_seconds, "
                        "path, path_speed, path_end, path_absolute, follow_view)");
        }
        // For a field that names a sprite, a string must be a known sprite. A number given to such
        // a field goes on to the comparison of kinds below.
        if (field->names_sprite && std::holds_alternative<std::string>(p.value)) {
            const std::string& name = std::get<std::string>(p.value);
            if (sprites_.find(name) == engine::kNoSprite)
                fail_at(label, "creation parameter \"" + p.name +
                                   "\": expected a sprite of the sprite manifests; there is no "
                                   "sprite \"" +
                                   name + "\"");
            return;
        }
        // The field's present value in a fresh instance shows whether it holds a number or a
        // string. A bool property arrives as 1 or 0 and so fits a number field.
        engine::Value current = field->get(probe(type));
        if (current.index() != p.value.index())
            fail_at(label, "creation parameter \"" + p.name + "\": expected " +
                               value_kind(current) + ", not " + value_kind(p.value));
    }

    // Runs after the last layer, when room_.paths is complete, so an instance may stand before the
    // path it follows.
    void check_paths() const {
        for (const auto& [label, name] : path_uses_) {
            bool found = false;
            for (const engine::PathDef& p : room_.paths) found |= p.name == name;
            if (!found)
                fail_at(label,
                        "property \"path\": expected a path (polyline) of the room "
                        "named \"" +
                            name + "\"");
        }
    }

    std::string path_;
    // Held by reference, so the registry must outlive the reader.
    const engine::SpriteRegistry& sprites_;
    engine::RoomDef room_;
    // The map's grid in pixels, set by read_map_header and used to place tiles.
    int tile_w_ = 1, tile_h_ = 1;
    std::vector<Tileset> tilesets_;
    std::map<const engine::ObjectType*, std::unique_ptr<engine::Instance>> probes_;
    // The object's label and the path name it asks for, kept until check_paths.
    std::vector<std::pair<std::string, std::string>> path_uses_;
};

// The map read from `path` by `read`, with the JSON library's errors named as the file's.
template <class Read>
engine::RoomDef read_room(const std::string& path, Read&& read) {
    try {
        // The types must be complete before the reader looks up objects and their fields. This has
        // a try of its own because such a failure lies in the object types and not in the map's
        // format.
        engine::types().finish();
    } catch (const std::exception& e) {
        fail(path, std::string("the object types are not complete: ") + e.what());
    }
    // The reader often calls value() and get() without testing the type first, for instance when
    // "name" is a number. The library then throws, and the catch turns that into an error with the
    // file's name.
    try {
        return read();
    } catch (const nlohmann::json::exception& e) {
        fail(path, std::string("expected Tiled's JSON map format: ") + e.what());
    }
}

}  // namespace

// Builds a new reader for each call, as a reader's state is good for one room. The file is read
// inside the lambda so that its errors pass through the handlers of read_room.
engine::RoomDef load_room_file(const std::string& path, const engine::SpriteRegistry& sprites) {
    return read_room(path, [&] { return RoomReader(path, sprites).read(); });
}

// `path` does not have to exist as a file: it names the room, appears in messages and is the
// starting point for finding external tilesets, which are still read from disk.
engine::RoomDef parse_room_text(const std::string& text, const std::string& path,
                                const engine::SpriteRegistry& sprites) {
    return read_room(path,
                     [&] { return RoomReader(path, sprites).read(parse_json_text(text, path)); });
}

}  // namespace assets
