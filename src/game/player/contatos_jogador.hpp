#pragma once

#include "engine/world.hpp"

namespace game {

struct Jogador;

// One coin for the team; every hundredth turns into a life for every slot taking part.
void Adicionar_Moeda(engine::World& w);

// The pickup sparkle over `coisa`, with the look of the thing picked up.
void brilho_de_pegar(Jogador& j, const engine::Instance& coisa, const char* sprite);

}  // namespace game
