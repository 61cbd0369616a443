#pragma once

#include "support/registries.hpp"
#include "support/running_world.hpp"

namespace enginetest {

// A world with a few sprites and one empty room, for tests that build their own rooms.
struct TestWorld : testsupport::Registries, testsupport::RunningWorld {
    engine::SpriteId box32, box16, slope_br, slope_bl, big;

    TestWorld() {
        box32 = add_sprite("spr_box32", 32, 32);
        box16 = add_sprite("spr_box16", 16, 16);
        slope_br = add_sprite("spr_slope_br", 32, 32, {.shape = engine::Shape::SlopeBR});
        slope_bl = add_sprite("spr_slope_bl", 32, 32, {.shape = engine::Shape::SlopeBL});
        big = add_sprite("spr_big", 256, 64, {.frames = 4});
        add_sound("snd_test", engine::SoundKind::Effect, 30);
        add_sound("mus_test", engine::SoundKind::Music, 600);
        rooms.add(testsupport::empty_room("rm_test", -1, 4000, 2000));
        build(setup(engine::PlatformKind::Desktop, 7));
        world->enter_room("rm_test");
    }
};

}  // namespace enginetest
