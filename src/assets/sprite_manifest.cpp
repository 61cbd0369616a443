/*
 * Reads the sprite lists in the sprites folder and adds their entries to the sprite registry. The
 * loader gathers the JSON files, sorts them and hands the entries one by one to read_sprite, which
 * checks an entry and returns it as a SpriteInfo. Duplicate names are looked for in the registry,
 * so they are found across files as well as within one.
 */
#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "assets/entry_reader.hpp"
#include "assets/file_kind.hpp"
#include "assets/json_file.hpp"
#include "assets/loaders.hpp"

namespace assets {
namespace {

// No value is returned after the last line, so fail_key has to leave by throwing.
engine::Shape shape_named(const EntryReader& r, const std::string& name) {
    if (name == "box") return engine::Shape::Box;
    if (name == "slope_br") return engine::Shape::SlopeBR;
    if (name == "slope_bl") return engine::Shape::SlopeBL;
    if (name == "slope_tr") return engine::Shape::SlopeTR;
    if (name == "slope_tl") return engine::Shape::SlopeTL;
    r.fail_key("shape", "one of box, slope_br, slope_bl, slope_tr, slope_tl");
}

engine::SpriteInfo read_sprite(const nlohmann::json& entry, const std::string& file,
                               const std::string& dir, std::size_t position) {
    std::string where = "sprite " + std::to_string(position);
    if (entry.is_object() && entry.contains("name") && entry["name"].is_string())
        where = "sprite " + entry["name"].get<std::string>();
    EntryReader r(entry, file, where);
    r.only_keys({"name", "frames", "size", "origin", "box", "shape", "speed", "files", "standin"});

    engine::SpriteInfo s;
    s.name = r.text("name");
    if (s.name.rfind("spr_", 0) != 0) r.fail_key("name", "a name starting with spr_");
    // A sprite without a frame count has one frame; the last argument is the lowest count
    // accepted.
    s.frames = r.integer_or("frames", 1, 1);
    std::vector<double> size = r.numbers("size", 2);
    // Sizes arrive as doubles, and a fraction shows when the conversion to int changes the value:
    // 16.5 becomes 16 and is refused, 16.0 stays equal and passes.
    if (size[0] < 1 || size[1] < 1 || size[0] != int(size[0]) || size[1] != int(size[1]))
        r.fail_key("size", "a width and a height in whole pixels, at least 1");
    s.width = int(size[0]);
    s.height = int(size[1]);
    if (r.has("origin")) {
        std::vector<double> o = r.numbers("origin", 2);
        s.origin_x = o[0];
        s.origin_y = o[1];
    }
    // Without a box of its own a sprite collides over its whole picture, so the size has to be
    // read first.
    s.box = engine::Box{0, 0, double(s.width), double(s.height)};
    if (r.has("box")) {
        std::vector<double> b = r.numbers("box", 4);
        if (b[0] >= b[2] || b[1] >= b[3])
            r.fail_key("box", "[left, top, right, bottom] with left < right and top < bottom");
        s.box = engine::Box{b[0], b[1], b[2], b[3]};
    }
    s.shape = shape_named(r, r.text_or("shape", "box"));
    s.speed = r.number_or("speed", 1);
    // The settings are only checked to be an object; nothing of them goes into the SpriteInfo.
    if (r.has("standin") && !entry["standin"].is_object())
        r.fail_key("standin", "an object (settings for tools/make_standin_art.py)");
    s.files = r.texts("files");
    // With 4 frames, one file or four pass, while two or three are refused.
    if (s.files.size() != 1 && int(s.files.size()) != s.frames)
        r.fail_key("files",
                   "one strip file or one file per frame (" + std::to_string(s.frames) + ")");
    for (const std::string& f : s.files) {
        std::string path = join_path(dir, f);
        if (!std::filesystem::is_regular_file(path))
            r.fail_key("files", "existing files under " + dir + "; missing " + f);
        std::string wrong = wrong_file_kind(path, f, {FileKind::Svg, FileKind::Png});
        if (!wrong.empty()) r.fail_key("files", wrong);
    }
    return s;
}

}  // namespace

void load_sprite_manifests(const std::string& dir, engine::SpriteRegistry& sprites) {
    std::string folder = join_path(dir, "sprites");
    if (!std::filesystem::is_directory(folder)) fail(folder, "no sprite folder");
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::directory_iterator(folder))
        if (f.path().extension() == ".json") files.push_back(f.path().string());
    // A directory is listed in no fixed order. Sorting makes the order in which sprites are added,
    // and which of two duplicates is reported, the same on every machine.
    std::sort(files.begin(), files.end());
    if (files.empty()) fail(folder, "no sprite manifest (*.json)");
    for (const std::string& file : files) {
        nlohmann::json doc = read_json_file(file);
        const nlohmann::json& list = manifest_list(doc, "sprites", file);
        for (std::size_t i = 0; i < list.size(); ++i) {
            engine::SpriteInfo s = read_sprite(list[i], file, dir, i);
            if (sprites.find(s.name) != engine::kNoSprite)
                fail(file, "sprite " + s.name + ": defined twice");
            sprites.add(std::move(s));
        }
    }
}

}  // namespace assets
