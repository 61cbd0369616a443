#pragma once

#include "engine/instance.hpp"

namespace game {

// One fading dot of a shot's trail where the shot is now.
void deixar_rastro(const engine::Instance& tiro, engine::Color cor);

}  // namespace game
