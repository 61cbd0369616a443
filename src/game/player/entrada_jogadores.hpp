#pragma once

#include <array>

#include "engine/world.hpp"
#include "game/state/estado_jogo.hpp"

namespace game {

struct Jogador;

struct PontoInicial {
    double x = 0, y = 0;
};

// What a level room's start code does for its players: one Jogador per slot that plays, in
// slot order, at that slot's start point, carrying the slot's power-up.
void criar_jogadores(engine::World& w, const std::array<PontoInicial, kSlots>& pontos);

}  // namespace game
