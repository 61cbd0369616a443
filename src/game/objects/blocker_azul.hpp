#pragma once

#include "game/player/criatura.hpp"

namespace game {

// A blue platform that shakes a second under a player's feet, drops with its riders, and is
// back at its start as soon as its top has passed the view's bottom edge, ready again.
struct Blocker_Azul : Criatura {
    int caindo = 0;
    double _x = 0, _y = 0, _yInicial = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void descer_um_pixel();
};

}  // namespace game
