#pragma once

#include "engine/canvas.hpp"
#include "engine/types.hpp"

namespace engine {
class World;
}

namespace game {

// The light panel that dialogs, the credits and the continues are drawn on, centred on
// (cx, cy) at the given scales.
void desenhar_painel(engine::Canvas& canvas, engine::World& world, double cx, double cy,
                     double escala_x = 1, double escala_y = 1);

// The box the panel covers when drawn centred on (cx, cy) at `escala`.
engine::Rect caixa_do_painel(engine::World& world, double cx, double cy, double escala = 1);

}  // namespace game
