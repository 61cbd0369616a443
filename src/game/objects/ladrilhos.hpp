#pragma once

#include "engine/canvas.hpp"
#include "engine/instance.hpp"

namespace game {

// How many 70-px tiles wide a piece is, from its horizontal scale: a piece stretched over
// several tiles draws one unstretched copy of its picture per tile.
int ladrilhos_de(const engine::Instance& i);

// One copy of the piece's picture per tile, 70 px apart, along its collision box from its
// left edge, at height y, stretched upright by yscale.
void desenhar_ladrilhos(const engine::Instance& i, engine::Canvas& canvas, double y, double yscale);

}  // namespace game
