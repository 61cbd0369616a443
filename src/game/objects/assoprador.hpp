#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A blower: while on screen its updraft lifts the players over it, never above the view's
// top edge; a player holding down sinks through it.
struct Assoprador : engine::Instance {
    int particulas = 0;  // its particle system

    void on_create() override;
    void on_destroy() override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void soprar_ar();
    bool na_coluna(const Jogador& j) const;
    void empurrar(Jogador& j);
};

}  // namespace game
