#pragma once

namespace engine {
class World;
}

namespace game {

// The pointer in room pixels.
double ponteiro_x(engine::World& world);
double ponteiro_y(engine::World& world);

// The key that device slot 1 binds to `botao`; touch input presses these.
void pressionar_tecla_slot1(engine::World& world, int botao);
void soltar_tecla_slot1(engine::World& world, int botao);

}  // namespace game
