#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The goo ball. Behaviour 0 rolls at `velocidade`, pressing on against a wall, hops now and
// then and bursts after ten seconds; behaviour 1 is a fountain's drop, thrown up at
// `velocidade` and gone when it falls back onto its spawner or splats beside it.
struct Gosma_Rolante : Inimigo_Pai {
    double velocidade = 8;
    double angulo = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(engine::Canvas& canvas) override;
    void pisado(Jogador& j) override;
    // It keeps pushing against a wall: the reversed step is undone.
    void bateu_de_lado() override { hs = -hs; }

    static constexpr int kTimerPulo = 0, kTimerVida = 1;

  private:
    void rolar();
    void jorrar();
    bool quieta_ = false;  // removed without the splash it leaves when rolling
};

}  // namespace game
