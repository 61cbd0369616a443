#include "game/ui/dispositivo.hpp"

#include "engine/world.hpp"

namespace game {

bool no_telefone(engine::World& world) {
    return world.device().platform == engine::PlatformKind::Phone;
}

bool algum_gamepad(const Estado_Jogo& e) {
    for (int s = 1; s <= 4; ++s)
        if (e.gamepad[s] > 0.5) return true;
    return false;
}

}  // namespace game
