#pragma once

#include "engine/instance.hpp"

namespace game {

// Whether (px, py) lies in the instance's picture at its full size, centred on its position
// (menus test buttons this way whatever scale they are drawn at).
bool na_figura(const engine::Instance& inst, double px, double py);
double largura_figura(const engine::Instance& inst);
double altura_figura(const engine::Instance& inst);
double origem_x(const engine::Instance& inst);
double origem_y(const engine::Instance& inst);

}  // namespace game
