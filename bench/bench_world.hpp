#pragma once

#include <memory>
#include <string>

#include "engine/room.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"

namespace bench {

// A world with one 32 x 32 box sprite and one empty room of the given size.
struct BenchWorld {
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;
    std::unique_ptr<engine::World> world;
    engine::SpriteId box32;

    BenchWorld(double width, double height) {
        engine::SpriteInfo s;
        s.name = "spr_bench_box32";
        s.width = s.height = 32;
        s.box = engine::Box{0, 0, 32, 32};
        box32 = sprites.add(s);
        engine::RoomDef room;
        room.name = "rm_bench";
        room.width = width;
        room.height = height;
        rooms.add(room);
        engine::WorldSetup setup;
        setup.sprites = &sprites;
        setup.sounds = &sounds;
        setup.rooms = &rooms;
        setup.seed = 1;
        world = std::make_unique<engine::World>(setup);
        world->enter_room("rm_bench");
    }

    template <class T>
    T* make(double x, double y) {
        T* t = world->create<T>(x, y);
        t->sprite_index = box32;
        return t;
    }
};

}  // namespace bench
