#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// One of a pair of teleporters sharing a `numero`: a player touching it comes out at the other,
// which then sends nobody back for a second, so the player can step off it first.
struct Portal : engine::Instance {
    int numero = 0;

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void tocar_jogador(Jogador& j);

  private:
    Portal* par() const;
    int particulas = -1;
};

}  // namespace game
