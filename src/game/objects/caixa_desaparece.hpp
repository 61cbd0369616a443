#pragma once

#include "engine/instance.hpp"

namespace game {

// A box that stays full for a few seconds, then shrinks towards a third of its size and grows
// back; whoever stands on it goes down and up with its top.
struct Caixa_Desaparece : engine::Instance {
    double tempo_diminuir = 3, tempo_aumentar = 1;
    int diminuir = 0;
    int mudar_x = 1, mudar_y = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;

  private:
    void mudar(double passo);
};

}  // namespace game
