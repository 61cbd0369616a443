#pragma once

#include "game/state/estado_jogo.hpp"

namespace game {

// Fills `traducao` and `nome_mundo` in English when `lingua` is 1 and in Portuguese when it
// is 0; any other language leaves the texts already there.
void Traducoes(Estado_Jogo& e);

}  // namespace game
