#pragma once

#include "engine/instance.hpp"

namespace game {

// The first boss's end: red and silent, it shakes harder every frame for four seconds, then
// bursts. The burst brings the music back, sends the camera on along its rail and starts the
// second boss's scene.
struct Chefao1_Destruido : engine::Instance {
    static constexpr int kTimerTremer = 0, kTimerExplodir = 1;
    static constexpr int kQuadrosParados = 15;  // the last frames before the burst are still
    static constexpr engine::SoundId kMusicaDepois = 1;
    static constexpr double kVelocidadeTrilho = 15;

    double xinicial = 0;
    double distancia_movimento = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_destroy() override;

  private:
    void tremer();
};

}  // namespace game
