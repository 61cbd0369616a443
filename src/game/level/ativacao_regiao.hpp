#pragma once

#include "engine/world.hpp"

namespace game {

// Keeps only the neighbourhood of the view alive: the kinds of objects that crowd a level
// (enemies, coins, blocks, scenery) are switched off unless their box reaches into the view
// widened by 400 px left and right and 200 px above and below; bombs stay on everywhere.
void Ativar_Regiao(engine::World& w);

}  // namespace game
