#pragma once

#include "engine/instance.hpp"

namespace game {

// A launcher that fires a missile from its facing side every `tempo_missil` seconds while it
// is on screen, with a half-second muzzle flash after each.
struct Arma_Missil : engine::Instance {
    double tempo_missil = 1;
    double velocidade_missil = 8;
    int comportamento = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;

    int lado() const { return image_xscale < 0 ? -1 : 1; }
};

// A missile flying straight on, spinning, until it meets a solid, a player or its fourth
// second.
struct Missil : engine::Instance {
    double hs = 0, vs = 0, friccao = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;

    void tocar_jogador(engine::Instance& j);
};

namespace TimerMissil {
enum : int { Disparo = 0, Clarao = 1 };
}

}  // namespace game
