#pragma once

#include "engine/instance.hpp"

namespace game {

// A solid block of ice sliding between walls at 8 px a frame; it carries the players on it,
// pushes the ones in its way and crushes a player caught between it and a solid.
struct Bloco_Movel_Gelo : engine::Instance {
    double velocidade = 8;
    double hs = -8;
    double vs = 0;

    void on_step() override;

  private:
    void passo_horizontal();
    void passo_vertical();
};

}  // namespace game
