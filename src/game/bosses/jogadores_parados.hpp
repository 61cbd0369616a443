#pragma once

#include "engine/world.hpp"

namespace game {

// Holds every player still for this frame and the next: bosses' entrances and the scenes call
// it each frame while the players must watch.
void segurar_jogadores(engine::World& w);

}  // namespace game
