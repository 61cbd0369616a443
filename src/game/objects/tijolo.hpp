#pragma once

#include "engine/instance.hpp"

namespace game {

// A solid brick: a player's head, a dive, a slide or the star breaks it.
struct Tijolo : engine::Instance {
    void on_destroy() override;
};

}  // namespace game
