#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// A rock that leaps at the nearest player and, once a third of a second into its leap, slams
// straight down onto a player below it.
struct Pedra_Inimiga : Inimigo_Pai {
    void on_create() override;
    void on_step() override;

    RegraContato regra() const override { return RegraContato::Impisavel; }
    void pousou() override;

  private:
    void saltar(const engine::Instance& alvo);
    bool jogador_abaixo() const;
};

namespace TimerPedra {
enum : int { Descanso = 0, Salto = 1 };
}

}  // namespace game
