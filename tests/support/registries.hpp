#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/room.hpp"
#include "engine/services.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"

namespace testsupport {

// How a test's sprite differs from a plain one: one frame, the origin at its top-left corner
// and the whole picture as its collision box.
struct SpriteLook {
    double origin_x = 0, origin_y = 0;
    int frames = 1;
    engine::Box box{};  // empty: the whole picture
    engine::Shape shape = engine::Shape::Box;
};

// A room with nothing in it.
inline engine::RoomDef empty_room(const std::string& name, int number = -1, double width = 1920,
                                  double height = 1080) {
    engine::RoomDef room;
    room.name = name;
    room.number = number;
    room.width = width;
    room.height = height;
    return room;
}

// A piece of a room built by a test: a type at a place with creation parameters.
inline engine::PlacedInstance colocar(
    const std::string& tipo, double x, double y,
    std::vector<std::pair<std::string, engine::Value>> params = {}, double xscale = 1,
    double yscale = 1) {
    engine::PlacedInstance p;
    p.type = tipo;
    p.x = x;
    p.y = y;
    p.xscale = xscale;
    p.yscale = yscale;
    p.params = std::move(params);
    return p;
}

// What a world reads, from registries that outlive it.
inline engine::WorldSetup world_setup(const engine::SpriteRegistry& sprites,
                                      const engine::SoundRegistry& sounds,
                                      const engine::RoomRegistry& rooms,
                                      engine::PlatformKind platform = engine::PlatformKind::Desktop,
                                      std::uint64_t seed = 1) {
    engine::WorldSetup setup;
    setup.sprites = &sprites;
    setup.sounds = &sounds;
    setup.rooms = &rooms;
    setup.device.platform = platform;
    setup.seed = seed;
    return setup;
}

// The sprites, sounds and rooms of a test's world. A fixture lists it as a base before the
// world, so that the world never outlives what it reads; rooms may be added at any time.
struct Registries {
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;

    engine::SpriteId add_sprite(const std::string& name, int w, int h, SpriteLook look = {}) {
        engine::SpriteInfo s;
        s.name = name;
        s.width = w;
        s.height = h;
        s.origin_x = look.origin_x;
        s.origin_y = look.origin_y;
        s.frames = look.frames;
        s.box = look.box.width() > 0 ? look.box : engine::Box{0, 0, double(w), double(h)};
        s.shape = look.shape;
        return sprites.add(s);
    }
    void add_sound(const std::string& name, engine::SoundKind kind, int duration_frames) {
        sounds.add({name, sounds.next_free_index(), kind, duration_frames, ""});
    }
    engine::WorldSetup setup(engine::PlatformKind platform = engine::PlatformKind::Desktop,
                             std::uint64_t seed = 1) const {
        return world_setup(sprites, sounds, rooms, platform, seed);
    }
};

}  // namespace testsupport
