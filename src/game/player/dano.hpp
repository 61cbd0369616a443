#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// Hurts the player on behalf of `atacante`, whose side decides the knockback: a power-up is
// lost, without one the player dies.
void Jogador_Atingido(Jogador& vitima, const engine::Instance& atacante);

// False while a hit would be ignored: recovering from the last one, starred, hidden, or the
// level already over.
bool pode_ser_atingido(Jogador& j);

// Kills the player: a life is lost and, while lives remain, a rescue bubble comes.
void Morrer(Jogador& j);

// The player leaves the level as a bubble of its own will, without losing a life.
void Virar_Bolha(Jogador& j);

}  // namespace game
