#pragma once

#include <vector>

#include "engine/instance.hpp"
#include "game/atmosphere/flocos.hpp"

namespace game {

struct Jogador;

// Falling snow, and every ten calm seconds a four-second gust that blows the flakes and the
// players sideways, to the left first and then alternately.
struct Neve : engine::Instance {
    int num_total_particulas = 80;
    std::vector<Floco> flocos;
    double particula_velocidade_x = 0;
    int ativado = 0;
    int lado = 1;  // 1: the last gust blew to the right
    int desativado = 0;

    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;
    void on_draw(engine::Canvas& canvas) override;

  private:
    void acalmar();
    void fim_da_rajada();
};

// One frame of a gust on a player: `lado` 1 blows to the right, 0 to the left.
void Soprar(Jogador& j, int lado);

namespace TimerNeve {
enum : int { Rajada = 1 };
}

}  // namespace game
