#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The spider: sits where it falls and, every seven seconds while on screen, shoots a homing
// web at the nearest player.
struct Aranha : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
};

}  // namespace game
