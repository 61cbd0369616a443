#pragma once

#include "engine/instance.hpp"

namespace game {

// A bomb launcher: while on screen it fires a rolling bomb the way it faces every
// `velocidade_tiro` seconds.
struct Atirador_Bombas : engine::Instance {
    double velocidade_tiro = 2.5;

    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;
};

}  // namespace game
