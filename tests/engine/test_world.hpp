#pragma once

#include <memory>
#include <string>

#include "engine/room.hpp"
#include "engine/sounds.hpp"
#include "engine/sprites.hpp"
#include "engine/world.hpp"

namespace enginetest {

// A world with a few sprites and one empty room, for tests that build their own rooms.
struct TestWorld {
    engine::SpriteRegistry sprites;
    engine::SoundRegistry sounds;
    engine::RoomRegistry rooms;
    std::unique_ptr<engine::World> world;

    engine::SpriteId box32, box16, slope_br, slope_bl, big;

    TestWorld() {
        box32 = add_sprite("spr_box32", 32, 32, engine::Shape::Box);
        box16 = add_sprite("spr_box16", 16, 16, engine::Shape::Box);
        slope_br = add_sprite("spr_slope_br", 32, 32, engine::Shape::SlopeBR);
        slope_bl = add_sprite("spr_slope_bl", 32, 32, engine::Shape::SlopeBL);
        big = add_sprite("spr_big", 256, 64, engine::Shape::Box, 4);
        sounds.add({"snd_test", 0, engine::SoundKind::Effect, 30, ""});
        sounds.add({"mus_test", 1, engine::SoundKind::Music, 600, ""});
        engine::RoomDef room;
        room.name = "rm_test";
        room.width = 4000;
        room.height = 2000;
        rooms.add(room);
        engine::WorldSetup setup;
        setup.sprites = &sprites;
        setup.sounds = &sounds;
        setup.rooms = &rooms;
        setup.seed = 7;
        world = std::make_unique<engine::World>(setup);
        world->enter_room("rm_test");
    }

    engine::SpriteId add_sprite(const std::string& name, int w, int h, engine::Shape shape,
                                int frames = 1) {
        engine::SpriteInfo s;
        s.name = name;
        s.width = w;
        s.height = h;
        s.frames = frames;
        s.box = engine::Box{0, 0, double(w), double(h)};
        s.shape = shape;
        return sprites.add(s);
    }

    template <class T>
    T* make(double x, double y, engine::SpriteId sprite) {
        T* t = world->create<T>(x, y);
        t->sprite_index = sprite;
        return t;
    }
};

}  // namespace enginetest
