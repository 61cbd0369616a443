#pragma once

#include "engine/input.hpp"
#include "game/input/controles.hpp"
#include "game/state/estado_jogo.hpp"

namespace engine {
class World;
}

namespace game {

// Device slot s reads the platform's gamepad s - 1, so that the first gamepad plugged in
// plays as player 0 (slot 1) and player 3 (slot 4), who has no keys, needs only four. Slot 0,
// which no player reads, has no gamepad.
inline int gamepad_do_slot(int slot) {
    return slot - 1;
}

// 1 if button `botao` of device slot `slot` was pressed in this frame (mode 0), is held
// (1) or was released in this frame (2), from the slot's keys and then its gamepad; else 0.
// Every call runs the slot's stick repeat timer down by one.
int Checar_Botao(Estado_Jogo& e, const engine::Input& input, int fps,
                 engine::PlatformKind plataforma, int slot, int modo, int botao);
int Checar_Botao(engine::World& world, int slot, int modo, int botao);

// The same query without the Start button, which always answers 0 here.
int Checar_BotaoA(Estado_Jogo& e, const engine::Input& input, int fps,
                  engine::PlatformKind plataforma, int slot, int modo, int botao);
int Checar_BotaoA(engine::World& world, int slot, int modo, int botao);

}  // namespace game
