#pragma once

#include "engine/instance.hpp"

namespace game {

// A plane's shot: it flies right through platforms, blows away the breakable walls it meets
// and vanishes on any other solid or off screen, trailing sparks of its plane's colour.
struct Projetil_Aviao : engine::Instance {
    double hs = 15, vs = 0;
    engine::Color cor_personagem = engine::kWhite;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;

  private:
    void explodir_muros();
    int rastro = 0;
};

namespace TimerProjetil {
enum : int { Rastro = 0, Vida = 1 };
}

}  // namespace game
