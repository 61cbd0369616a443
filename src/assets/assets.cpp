/*
 * Locates the assets folder and loads it into one Assets object: sprites and sounds, then object
 * types, the font and the rooms. Rooms are either parked in the registry as loaders that read the
 * file later or parsed at once, but in both modes numbers and names are checked for duplicates up
 * front. Problems found here are reported through fail with the path concerned.
 */
#include "assets/assets.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <system_error>

#include "assets/json_file.hpp"
#include "assets/loaders.hpp"

namespace assets {
namespace {

// The error_code overloads make a missing or unreadable folder answer false instead of throwing.
bool looks_like_assets(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_directory(dir / "sprites", ec) &&
           std::filesystem::is_directory(dir / "rooms", ec);
}

}  // namespace

std::string find_assets_dir() {
    // A level designer tries a changed copy of the assets without rebuilding the game.
    if (const char* chosen = std::getenv("CEREJEIRA_ASSETS"); chosen && *chosen) return chosen;
    std::error_code ec;
    // The link names the running binary, so the search does not depend on the working directory.
    // If it cannot be read, the source tree's folder is used.
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        std::filesystem::path bin = exe.parent_path();
        // Beside a build, or where an install put them.
        for (const auto& candidate :
             {bin / ".." / "assets", bin / "assets", bin / CEREJEIRA_DATA_FROM_BIN})
            if (looks_like_assets(candidate)) return candidate.lexically_normal().string();
    }
    return CEREJEIRA_SOURCE_ASSETS;
}

void load_rooms(const std::string& dir, const engine::SpriteRegistry& sprites,
                engine::RoomRegistry& rooms, bool when_entered) {
    std::string folder = join_path(dir, "rooms");
    if (!std::filesystem::is_directory(folder)) fail(folder, "no room folder");
    std::vector<std::string> files;
    for (const auto& f : std::filesystem::recursive_directory_iterator(folder))
        if (f.path().extension() == ".tmj") files.push_back(f.path().string());
    // Directory iteration has no set order; sorting makes the same file get the blame for a
    // duplicate on each run.
    std::sort(files.begin(), files.end());
    std::map<int, std::string> numbers;
    std::map<std::string, std::string> names;
    for (const std::string& file : files) {
        std::optional<engine::RoomDef> room;
        if (!when_entered) room = load_room_file(file, sprites);
        const std::string name = std::filesystem::path(file).stem().string();
        int number = room ? room->number : read_room_number(file);
        // Without a number found at a glance the room is read whole, which says what is wrong
        // with it (bad JSON, a number of the wrong kind) or finds the number after all.
        if (number < 0 && !room) {
            room = load_room_file(file, sprites);
            number = room->number;
        }
        if (number < 0) fail(file, "map property \"number\": expected the room's number");
        if (auto it = numbers.find(number); it != numbers.end())
            fail(file, "map property \"number\": expected a number of its own; " +
                           std::to_string(number) + " is " + it->second + "'s");
        // The search is recursive, so files in different subfolders can share a stem.
        if (auto it = names.find(name); it != names.end())
            fail(file, "expected a room name of its own; " + it->second + " is " + name + " too");
        numbers[number] = name;
        names[name] = file;
        if (room) {
            rooms.add(std::move(*room));
            continue;
        }
        // The loader copies the path and number but refers to the sprite registry, which must
        // therefore outlive any later read. In Assets both registries live in the same heap
        // object.
        rooms.add_unread(name, number, [file, number, &sprites] {
            engine::RoomDef read = load_room_file(file, sprites);
            // The duplicate check used the number read at startup, so a file edited since then is
            // refused rather than let in unchecked.
            if (read.number != number)
                fail(file, "map property \"number\": changed to " + std::to_string(read.number) +
                               " while the game ran (it was " + std::to_string(number) + ")");
            return read;
        });
    }
}

std::unique_ptr<Assets> load_assets(const std::string& dir, RoomReading reading) {
    if (!std::filesystem::is_directory(dir)) fail(dir, "no assets folder");
    auto a = std::make_unique<Assets>();
    a->dir = dir;
    // Sprites come first because registering types and reading rooms both use them, and types
    // precede rooms because a room's objects need their types registered.
    load_sprite_manifests(dir, a->sprites);
    load_sound_manifest(dir, a->sounds);
    register_plain_types(join_path(dir, "types.json"), a->sprites);
    a->font_path = find_font();
    load_rooms(dir, a->sprites, a->rooms, reading == RoomReading::WhenEntered);
    return a;
}

}  // namespace assets
