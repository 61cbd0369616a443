#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// A biter that a candy calls in: once its candy exists it flies straight at where the candy
// stood, through everything, at 10 px a frame, eats the candy it touches and is gone after
// twenty seconds.
struct Barnacle_Doce : Inimigo_Pai {
    int direcao = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }

    static constexpr int kTimerVida = 0;

  private:
    void lancar(const engine::Instance& doce);
};

}  // namespace game
