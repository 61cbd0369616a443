/*
 * Keeps the state's gamepad flags current by polling every slot at the start of each step, so
 * button queries notice a pad being plugged in or removed.
 */
#include "game/input/global_gamepad.hpp"

#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"
#include "game/input/checar_botao.hpp"
#include "game/input/controles.hpp"

namespace game {

namespace {
const engine::TypeDef<Global_GamePad> global_gamepad_def{"Global_GamePad", ""};
}

void Global_GamePad::ver_gamepads() {
    Estado_Jogo& e = estado(world());
    for (int s = 0; s < kDispositivos; ++s)
        e.gamepad[s] = world().input().pad_connected(gamepad_do_slot(s)) ? 1 : 0;
}

void Global_GamePad::on_create() {
    persistent = true;
    ver_gamepads();
    // Clears every timer, including slot 0's, which Inic_Controles leaves alone on the desktop.
    estado(world()).tempo.fill(0);
    Inic_Controles(world());
}

void Global_GamePad::on_begin_step() {
    x = world().view().area.x;
    y = world().view().area.y;
    ver_gamepads();
}

}  // namespace game
