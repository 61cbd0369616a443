#pragma once

#include "engine/instance.hpp"

namespace game {

// A defeated thing's picture tumbling off the bottom of the screen; it touches nothing. The
// creator gives it the look (sprite, and as the cause decides opacity, tint and scales).
struct Inimigo_Destruido : engine::Instance {
    void on_create() override;
    void on_step() override;
};

}  // namespace game
