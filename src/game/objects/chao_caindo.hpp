#pragma once

#include "game/player/criatura.hpp"

namespace game {

// A piece of ground that shakes for a second once a player stands on it, then falls through
// everything, carrying the players on it.
struct Chao_Caindo : Criatura {
    int caindo = 0;
    double vslocidade_queda = 3;
    double _x = 0, _y = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void descer_um_pixel();
};

}  // namespace game
