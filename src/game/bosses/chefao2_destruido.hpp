#pragma once

#include <iterator>

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

// The second boss's end: it shakes harder and harder in red in silence for four seconds and
// explodes, and meanwhile the staircase out of the arena comes down one falling platform
// every half second.
struct Chefao2_Destruido : engine::Instance {
    double xinicial = 0;
    double distancia_movimento = 1;
    int blocker = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_destroy() override;

  private:
    void tremer();
    void pousar_degrau();
};

namespace TimerChefao2Destruido {
enum : int { Tremor = 0, Explosao = 1, Degrau = 2 };
}

// The staircase's platforms, from the top one down, in the order they come.
struct Lugar_Degrau {
    double x, y;
};
inline constexpr Lugar_Degrau kDegraus[] = {{1400, 980},  {1190, 1120}, {1400, 1260}, {1190, 1400},
                                            {1400, 1540}, {1260, 1680}, {1120, 1820}};
inline constexpr int kTotalDegraus = int(std::size(kDegraus));

}  // namespace game
