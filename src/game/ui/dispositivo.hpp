#pragma once

#include "game/state/estado_jogo.hpp"

namespace engine {
class World;
}

namespace game {

bool no_telefone(engine::World& world);
// A gamepad on any of the four players' device slots (1 to 4).
bool algum_gamepad(const Estado_Jogo& e);

// Whether menus show which item is selected: always on the desktop and the console, where a
// keyboard or a pad walks the items; on a phone only once a pad is plugged in, since fingers
// point at the items themselves.
bool mostrar_selecao(engine::World& world);

}  // namespace game
