#pragma once

#include "game/player/criatura.hpp"

namespace game {

// A platform that shakes half a second under a player's feet, then drops through everything,
// carrying its riders, and breaks on a player it falls onto.
struct Blocker : Criatura {
    int caindo = 0;
    double _x = 0, _y = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    bool descer_um_pixel();
};

}  // namespace game
