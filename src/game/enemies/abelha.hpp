#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The bee: patrols 200 px either side of where it was placed and, on screen, hovers a second
// to sting a player below it, at most once every three seconds.
struct Abelha : Inimigo_Pai {
    double inicialX = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void bateu_de_lado() override {}

  private:
    void picar();
    void patrulhar();
};

}  // namespace game
