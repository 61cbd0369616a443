#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The swimming frog: hangs still until first on screen, then sinks slowly and strokes toward
// the nearest player every half second, upward only from below where it started.
struct Sapo_Nadador : Inimigo_Pai {
    double yinicial = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }

  private:
    bool superficie_na_metade_de_baixo() const;
};

}  // namespace game
