#pragma once

#include "game/player/criatura.hpp"

namespace game {

struct Pulador;

// The third hero of the opening scene: it slides in from the right, leaps up at the sight of
// the boss, bounces on the springs it falls on, and runs after the boss.
struct Jogador_Cena2 : Criatura {
    void on_create() override;
    void on_step() override;
    void tocar_pulador(Pulador& p);
};

}  // namespace game
