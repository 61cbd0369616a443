#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A bubble vent: off for a while, then on for longer; while on, its bubbles lift the players
// over it (upright) or push them down (upside down).
struct Bolhador : engine::Instance {
    int ativado = 0;
    double velocidade_ativar = 2, velocidade_desativar = 5;

    void on_create() override;
    void on_destroy() override;
    void on_alarm(int timer) override;
    void on_step() override;

  private:
    bool na_coluna(const Jogador& j) const;
    void soltar_bolhas();
    int particulas = -1;
};

}  // namespace game
