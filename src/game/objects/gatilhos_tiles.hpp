#pragma once

#include "engine/world.hpp"

namespace game {

// The foreground tiles a secret area hides under: the trigger inside the area hides them
// while a player is in there, the triggers at its exits show them again.
inline constexpr double kProfundidadeTilesFrente = -2;

void mostrar_tiles_da_frente(engine::World& w, bool mostrar);

}  // namespace game
