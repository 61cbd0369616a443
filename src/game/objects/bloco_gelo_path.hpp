#pragma once

#include "engine/instance.hpp"

namespace game {

// A solid ride of ice that only goes right: it speeds up while a player stands on it, coasts
// to a stop when nobody does, and stops dead at a wall. It shatters the falling ice blocks it
// meets and carries the players and enemies on it.
struct Bloco_Gelo_Path : engine::Instance {
    double hs = 0;
    double velocidade = 6;
    int ativado = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;

  private:
    void passo();
    void frear_sem_ninguem();
    void acelerar();
};

}  // namespace game
