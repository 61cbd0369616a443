#pragma once

#include <vector>

#include "engine/random.hpp"
#include "engine/types.hpp"

namespace game {

// Snowflakes or raindrops, kept inside the view however the camera moves.
struct Floco {
    double particula_x = 0, particula_y = 0, particula_velocidade = 0;
};

// Each at a random place inside the view, falling at one of three speeds from `mais_lenta`.
std::vector<Floco> Espalhar_Flocos(int quantos, const engine::Rect& view, engine::Random& r,
                                   int mais_lenta);

// Moves a flake by the drift and its fall; one that left the view below comes back at the
// top, one left above it by a falling camera at a random height, one that left
// at a side comes back one view width across, at a random height.
void Mover_Floco(Floco& f, double deriva, const engine::Rect& view, engine::Random& r);

}  // namespace game
