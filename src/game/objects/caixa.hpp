#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A wooden box, not solid: a player falling or sliding into it bursts it into coins.
struct Caixa : engine::Instance {
    int moedas = 0;

    void on_create() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
