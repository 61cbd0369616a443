#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// A snail's shell rolling at the speed the level gives it, back and forth between walls and
// ledges.
struct Caracol_Casco : Inimigo_Pai {
    double angulo = 0;

    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void rolar();
};

}  // namespace game
