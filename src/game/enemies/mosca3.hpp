#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The zig-zag fly: on screen it darts diagonally at the nearest player, a new dart every one
// to two and a half seconds, bouncing off walls.
struct Mosca3 : Inimigo_Pai {
    void on_create() override;
    void on_step() override;
};

}  // namespace game
