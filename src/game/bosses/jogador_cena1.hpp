#pragma once

#include "game/player/criatura.hpp"

namespace game {

// The second hero of the opening scene: it ambles left, turns round, jumps at the sight of
// the boss and runs after it.
struct Jogador_Cena1 : Criatura {
    void on_create() override;
    void on_step() override;
};

}  // namespace game
