#pragma once

#include "engine/instance.hpp"

namespace game {

// The sign of a life won, rising from the player's head and fading away.
struct Ganhou_Vida : engine::Instance {
    void on_create() override;
    void on_alarm(int timer) override;
};

}  // namespace game
