#pragma once

#include "engine/instance.hpp"

namespace game {

// A rising box: it waits until a player stands on it, then runs the route its room gave it as
// a timeline, carrying the players on it and pushing those at its sides. It stays where its
// route ends.
struct Caixa_Subidora : engine::Instance {
    int ativado = 0;
    double hs = 0, vs = 0;

    void on_create() override;
    void on_step() override;

  private:
    void passo_horizontal(int sentido);
    void passo_vertical(int sentido);
    bool pisada() const;
};

}  // namespace game
