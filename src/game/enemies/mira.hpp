#pragma once

#include "engine/instance.hpp"
#include "game/enemies/alvos.hpp"

namespace game {

// How the enemies that aim find and follow a player.

// A player whose collision shape the circle of radius `raio` around (x, y) touches.
Jogador* jogador_no_circulo(engine::World& w, double x, double y, double raio);

// The direction in degrees (0 to the right, 90 up) from `de`'s origin to (x, y).
double direcao_para(const engine::Instance& de, double x, double y);

// Sets the engine's motion toward `alvo`'s origin at `velocidade`, as it stands now.
void mover_para(engine::Instance& e, const engine::Instance& alvo, double velocidade);

// A running timer reads anything but -1, even 0 in the frame its handler ran.
inline bool correndo(const engine::Instance& e, int timer) {
    return e.alarm[timer] != -1;
}

}  // namespace game
