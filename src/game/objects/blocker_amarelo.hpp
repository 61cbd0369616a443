#pragma once

#include "engine/instance.hpp"

namespace game {

// A yellow platform that rises 3 px a frame for ever, through everything, lifting its riders
// until a ceiling holds them back. Bombs falling onto it light it up (frame 1).
struct Blocker_Amarelo : engine::Instance {
    double vs = -3;

    void on_create() override;
    void on_step() override;
};

}  // namespace game
