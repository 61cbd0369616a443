#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

// The third boss's end: its picture, red, shaking harder and harder in the silence for four
// seconds, then the explosion, the adventure music and the camera back on the players.
struct Chefao3_Destruido : engine::Instance {
    static constexpr int kTimerTremer = 0, kTimerExplodir = 1;
    static constexpr int kQuadrosParados = 15;

    double xinicial = 0;
    double distancia_movimento = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_destroy() override;
};

}  // namespace game
