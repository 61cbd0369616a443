#pragma once

#include "engine/instance.hpp"

namespace game {

// Ice spikes: one of three pictures, turned by a quarter or half turn or flipped, hurting a
// player that touches the sharp side only.
struct Espinhos_Gelo : engine::Instance {
    void on_create() override;
    void on_step() override;

    // The pixels that hurt, from (x1, y1) to (x2, y2), both included.
    engine::Box faixa_afiada() const;
};

}  // namespace game
