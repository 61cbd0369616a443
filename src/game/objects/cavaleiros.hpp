#pragma once

#include <vector>

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// The players a moving piece carries: the strip from the bottom edge of their box to 3 pixels
// below it touches the piece, and their bottom edge is at or above the piece's top.
std::vector<Jogador*> cavaleiros_de(const engine::Instance& peca);

// Moves a player one pixel (dx, dy) unless a solid is in its way; true if it moved.
bool levar(Jogador& j, int dx, int dy);

}  // namespace game
