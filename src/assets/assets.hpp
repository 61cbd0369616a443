#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/room.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"

namespace assets {

// A file under assets/ that cannot be used; the message names the file, the entry or object
// and what was expected there.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Assets {
    std::string dir;        // the assets/ folder in use
    std::string font_path;  // font0, a .ttf found at run time
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;  // every room of the game, loaded from assets/rooms
};

// The assets/ folder beside the binary (../assets, ./assets), else the data folder an install
// put them in (../share/cerejeira), else the source tree's.
std::string find_assets_dir();

enum class RoomReading {
    AtOnce,       // every room is read and checked now
    WhenEntered,  // names and numbers now; a room is read, and checked, when first asked for
};

// Reads the sprite and sound manifests, registers the plain object types of types.json,
// finds the font and loads the rooms. Throws AssetError (with WhenEntered, also the room
// registry's find, naming the room's file).
std::unique_ptr<Assets> load_assets(const std::string& dir,
                                    RoomReading rooms = RoomReading::AtOnce);

// One Tiled map (.tmj). Object types must be registered already (load_assets registers the
// plain ones). Throws AssetError.
engine::RoomDef load_room_file(const std::string& path, const engine::SpriteRegistry& sprites);

// The same map from its text, as if read from `path` (which the messages name and which a
// tileset file is found beside).
engine::RoomDef parse_room_text(const std::string& text, const std::string& path,
                                const engine::SpriteRegistry& sprites);

// The object types of a types.json list that C++ does not define, each with its parent and
// sprite. Throws AssetError.
void register_plain_types(const std::string& path, const engine::SpriteRegistry& sprites);

// The first of the game's preferred fonts found in the user's and the system's font folders.
// Throws AssetError when there is none.
std::string find_font();

}  // namespace assets
