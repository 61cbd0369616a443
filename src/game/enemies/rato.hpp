#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The rat: every two seconds it charges at a player near it, dashes from under a player
// falling onto it, and jumps over fireballs.
struct Rato : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void bateu_de_lado() override {}

  private:
    void procurar();
    void esquivar();
    void pular_bolas();
};

namespace TimerRato {
enum : int { Procurar = 0, Esquiva = 1 };
}

}  // namespace game
