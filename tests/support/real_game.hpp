#pragma once

#include "assets/asset_test_support.hpp"
#include "game/game.hpp"
#include "support/game_world.hpp"

namespace testsupport {

// This game on its own sprites, sounds and rooms, as the asset files hold them, booted as at
// start.
struct RealGame : GameWorld {
    RealGame() {
        start(assettest::game_world_setup());
        game::boot_state(*world);
    }
};

}  // namespace testsupport
