#pragma once

#include "game/state/estado_jogo.hpp"

namespace engine {
class World;
}

namespace game {

bool no_telefone(engine::World& world);
// A gamepad on any of the four players' device slots (1 to 4).
bool algum_gamepad(const Estado_Jogo& e);

}  // namespace game
