#pragma once

#include "engine/instance.hpp"

namespace game {

// Spikes that hurt a player touching their sharp side. Retracting spikes are out for a second
// and sunk 70 px into the ground for four.
struct Espinhos : engine::Instance {
    double yInicial = 0;
    int esconde = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

    bool de_fora() const;
};

}  // namespace game
