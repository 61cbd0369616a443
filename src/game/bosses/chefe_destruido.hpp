#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

// What every boss's end shares: red and silent, it shakes from side to side a pixel further
// each frame, holds still for its last quarter second, and after four seconds bursts into red
// rings with the explosion's sound, and the adventure music comes back. Each boss adds what
// its defeat sets going.
struct Chefe_Destruido : engine::Instance {
    static constexpr int kTimerTremer = 0, kTimerExplodir = 1;
    static constexpr int kQuadrosParados = 15;
    static constexpr engine::SoundId kMusicaDepois = 1;

    double xinicial = 0;
    double distancia_movimento = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_destroy() override;

  private:
    void tremer();
};

template <class T>
void campos_chefe_destruido(engine::TypeBuilder<T>& t) {
    t.field("xinicial", &T::xinicial).field("distancia_movimento", &T::distancia_movimento);
}

}  // namespace game
