#pragma once

#include <iterator>

#include "game/bosses/chefe_destruido.hpp"

namespace game {

// The second boss's end: while it shakes, the staircase out of the arena comes down one
// falling platform every half second.
struct Chefao2_Destruido : Chefe_Destruido {
    int blocker = 0;

    void on_create() override;
    void on_alarm(int timer) override;

  private:
    void pousar_degrau();
};

namespace TimerChefao2Destruido {
enum : int {
    Tremor = Chefe_Destruido::kTimerTremer,
    Explosao = Chefe_Destruido::kTimerExplodir,
    Degrau = 2
};
}

// The staircase's platforms, from the top one down, in the order they come.
struct Lugar_Degrau {
    double x, y;
};
inline constexpr Lugar_Degrau kDegraus[] = {{1400, 980},  {1190, 1120}, {1400, 1260}, {1190, 1400},
                                            {1400, 1540}, {1260, 1680}, {1120, 1820}};
inline constexpr int kTotalDegraus = int(std::size(kDegraus));

}  // namespace game
