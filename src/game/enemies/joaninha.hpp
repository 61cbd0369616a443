#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The ladybug. Behaviour 0 hunts: it turns round every second and, with a player within
// 640 px, aims half a second and leaps at the nearest player every second, up to three
// leaps without landing. Behaviour 1 faces a player within 320 px and jumps when it jumps.
struct Joaninha : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void pousou() override;

  private:
    void cacar();
    void imitar();
    void saltar_para(double hs_salto, double vs_salto);
};

namespace TimerJoaninha {
enum : int { Virar = 0, Olhar = 1, Salto = 2 };
}

}  // namespace game
