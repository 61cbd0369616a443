/*
 * Decides from the platform and the gamepad slots whether menus show a selection. Both are read
 * afresh on each call, and a slot above 0.5 counts as plugged in.
 */
#include "game/ui/dispositivo.hpp"

#include "engine/world.hpp"
#include "game/game.hpp"

namespace game {

bool no_telefone(engine::World& world) {
    return world.device().platform == engine::PlatformKind::Phone;
}

bool algum_gamepad(const Estado_Jogo& e) {
    for (int s = 1; s <= 4; ++s)
        if (e.gamepad[s] > 0.5) return true;
    return false;
}

bool mostrar_selecao(engine::World& world) {
    return !no_telefone(world) || algum_gamepad(estado(world));
}

}  // namespace game
