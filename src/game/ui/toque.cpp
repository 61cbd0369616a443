/*
 * Turns touch into what the rest of the game reads: room positions and key presses. The keys go
 * through slot 1's bindings, so touch follows them when they change.
 */
#include "game/ui/toque.hpp"

#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/controles.hpp"

namespace game {

double ponteiro_x(engine::World& world) {
    const engine::Rect& v = world.view().area;
    // Pointer 960 in a view at x 100, 960 wide, gives 100 + 480 = 580.
    return v.x + world.input().pointer().x * v.w / 1920.0;
}

double ponteiro_y(engine::World& world) {
    const engine::Rect& v = world.view().area;
    return v.y + world.input().pointer().y * v.h / 1080.0;
}

void pressionar_tecla_slot1(engine::World& world, int botao) {
    world.input().simulate_key_press(tecla(estado(world), 1, botao));
}

void soltar_tecla_slot1(engine::World& world, int botao) {
    world.input().simulate_key_release(tecla(estado(world), 1, botao));
}

}  // namespace game
