/*
 * Reaches the shared state through the world's context and creates the run-long instances only
 * when none exists, so repeated calls add no duplicates.
 */
#include "game/game.hpp"

#include "game/input/global_gamepad.hpp"
#include "game/level/transicao.hpp"

namespace game {

Jogo& jogo(engine::World& world) {
    return world.context<Jogo>();
}

Estado_Jogo& estado(engine::World& world) {
    return jogo(world).estado;
}

void create_globals(engine::World& world) {
    if (world.count<Global_GamePad>() == 0) world.create<Global_GamePad>(0, 0);
    if (world.count<Transicao>() == 0) world.create<Transicao>(0, 0);
}

}  // namespace game
