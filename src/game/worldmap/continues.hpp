#pragma once

#include <array>

#include "game/state/estado_jogo.hpp"

namespace engine {
class World;
}

namespace game {

// The slots (0 to 3) given a continue on entering a screen, in slot order; -1 is empty.
using Lista_Continues = std::array<int, kSlots>;

// Every slot with no lives left gets three, whether it plays now or not, and is listed.
// True if anyone was listed.
bool Dar_Continues(Estado_Jogo& e, Lista_Continues& lista);

// Counts the continue of every listed slot.
void Contar_Continues(Estado_Jogo& e, const Lista_Continues& lista);

// Deletes the save file and starts the game state afresh, which writes a new file. False,
// and nothing changed, when there is no file to delete.
bool Apagar_Dados(engine::World& world);

}  // namespace game
