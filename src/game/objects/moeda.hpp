#pragma once

#include "game/player/criatura.hpp"

namespace game {

struct Jogador;

// A coin: placed ones hang still; coins out of a box fly out after 5 frames and bounce with
// strengths 8, 4 and 2 before they rest.
struct Moeda : Criatura {
    int caixa = 0;
    double ant_pulo = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void tocar_jogador(Jogador& j);
};

// A silver coin: a sparkle and nothing more.
struct Moeda_Prateada : engine::Instance {
    void tocar_jogador(Jogador& j);
};

}  // namespace game
