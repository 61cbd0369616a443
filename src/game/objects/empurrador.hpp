#pragma once

#include "engine/instance.hpp"

namespace game {

// A pusher: it flings the player touching it in the direction of its angle, on every frame
// of contact, and shows itself fired until half a second after the last.
struct Empurrador : engine::Instance {
    double angulo = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;
};

}  // namespace game
