#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// An arrow block: its arrow turns while nobody stands on it; stood on, it travels the way the
// arrow shows at 7 px a frame with its rider, always keeping room above itself for the rider.
// Riderless, it drops onto a player walking under it.
struct Como_Movedor : engine::Instance {
    int lado = 0;  // 0 right, 1 down, 2 left, 3 up
    double hs = 0, vs = 0;
    double tempo_mudanca = 0.5;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    bool montado() const;
    bool jogador_embaixo() const;
    bool livre(int dx, int dy) const;
    void passo_horizontal(int sentido);
    void passo_vertical(int sentido);
};

}  // namespace game
