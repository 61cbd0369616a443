#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The snail: patrols at 3 px a frame, turns every two seconds, at walls and at ledges.
struct Caracol : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void bateu_de_lado() override;

  private:
    void ver_bordas();
};

}  // namespace game
