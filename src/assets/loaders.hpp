#pragma once

#include <string>

#include "engine/room.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"

namespace assets {

// Every manifest under `dir`/sprites (*.json, in name order) into `sprites`.
void load_sprite_manifests(const std::string& dir, engine::SpriteRegistry& sprites);

// `dir`/sounds/sounds.json into `sounds`.
void load_sound_manifest(const std::string& dir, engine::SoundRegistry& sounds);

// Every room under `dir`/rooms (*.tmj, also in subfolders) into `rooms`; each needs a
// room number of its own. With `when_entered`, only the names and numbers are read now and
// each room is read when first asked for.
void load_rooms(const std::string& dir, const engine::SpriteRegistry& sprites,
                engine::RoomRegistry& rooms, bool when_entered = false);

// The map property "number" of a room file, read without reading the rest; -1 when the file
// has none that is a whole number of at least 0 (or cannot be read).
int read_room_number(const std::string& path);

}  // namespace assets
