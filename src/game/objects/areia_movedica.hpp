#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// Quicksand: a player in it sinks slowly, and may always jump as from the ground.
struct Areia_Movedica : engine::Instance {
    void on_create() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
