#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// The player nearest to the origin of `i`, or nullptr when no player is in the level.
Jogador* jogador_mais_proximo(const engine::Instance& i);

// The first player whose collision box overlaps `area`, or nullptr.
Jogador* jogador_em(engine::World& w, const engine::Box& area);

// How far apart two collision boxes are: 0 when they touch or overlap.
double distancia_caixas(const engine::Box& a, const engine::Box& b);

// -1 when `alvo` lies left of `i`'s x, else +1.
int lado_de(const engine::Instance& i, const engine::Instance& alvo);

}  // namespace game
