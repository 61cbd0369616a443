#pragma once

#include "game/game.hpp"

namespace game {

// Every field that has a value at boot, then the save file: read if it exists, written
// with the fresh state if it does not. Also run after all progress is erased.
void Inic_Jogo(Jogo& jogo);
void Inic_Jogo(engine::World& world);

}  // namespace game
