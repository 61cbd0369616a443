#pragma once

#include <string>
#include <vector>

#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/objetos_da_fase.hpp"

namespace game {

// The level's pieces meet the other subsystems' objects by type name and through their field
// tables, so that a level whose room lacks one of them simply has none.

// Every live instance of a type in creation order; none when the type is unknown.
std::vector<engine::Instance*> instancias(engine::World& w, const char* nome);

// The players of the level, in creation order.
std::vector<Jogador*> jogadores(engine::World& w);

}  // namespace game
