#pragma once

#include "engine/world.hpp"

namespace game {

// Sends every camera rail (`View_Path`) along its path at `velocidade` px a frame (backwards
// when negative, from the path's end), stopping at the far end. A rail that has already run to
// an end has let go of its path; it takes the one the room gave it again.
void mover_trilho_da_camera(engine::World& w, double velocidade);

}  // namespace game
