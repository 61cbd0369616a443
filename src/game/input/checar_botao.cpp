/*
 * Answers whether a slot's button is pressed, held or released by trying its key, then its gamepad
 * button, then the left stick as a direction. The slot is checked before it indexes a table. A
 * query is not free of effects: it runs tempo[slot] down, and a stick press sets it again, which
 * paces the repeat. The overloads that take a world only gather the state, input, room speed and
 * platform.
 */
#include "game/input/checar_botao.hpp"

#include "engine/keys.hpp"
#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/game.hpp"

namespace game {

namespace {

using engine::PadAxis;
using engine::PadButton;
namespace num = engine::num;

// The gamepad source of each button code; the triggers are analogue and count as pressed
// beyond half-way.
constexpr PadButton kBotoesGamepad[Botao::Total] = {
    PadButton::DpUp,
    PadButton::DpLeft,
    PadButton::DpDown,
    PadButton::DpRight,
    PadButton::A,
    PadButton::X,
    PadButton::Y,
    PadButton::B,
    PadButton::RightShoulder,
    PadButton::Count,
    PadButton::LeftShoulder,
    PadButton::Count,
    PadButton::Start,
};

// Derives the mode from two samples. A trigger going from 0.3 to 0.7 is pressed in that frame, and
// while it stays at 0.7 it is held only.
bool no_modo(bool agora, bool antes, int modo) {
    switch (modo) {
        case Modo::Pressionado:
            return agora && !antes;
        case Modo::Segurado:
            return agora;
        default:
            return !agora && antes;
    }
}

bool tecla_no_modo(const engine::Input& input, int tecla, int modo) {
    switch (modo) {
        case Modo::Pressionado:
            return input.key_pressed(tecla);
        case Modo::Segurado:
            return input.key_held(tecla);
        default:
            return input.key_released(tecla);
    }
}

bool gamepad_no_modo(const engine::Input& input, int pad, int botao, int modo) {
    // The triggers have to branch off before the table lookup, where their entries are just the
    // placeholder Count.
    if (botao == Botao::R2 || botao == Botao::L2) {
        PadAxis gatilho = botao == Botao::R2 ? PadAxis::TriggerRight : PadAxis::TriggerLeft;
        return no_modo(num::gt(input.pad_axis(pad, gatilho), 0.5),
                       num::gt(input.pad_axis_previous(pad, gatilho), 0.5), modo);
    }
    PadButton b = kBotoesGamepad[botao];
    switch (modo) {
        case Modo::Pressionado:
            return input.pad_pressed(pad, b);
        case Modo::Segurado:
            return input.pad_held(pad, b);
        default:
            return input.pad_released(pad, b);
    }
}

// Up is negative on the Y axis. Buttons other than the four directions answer false, so the stick
// cannot trigger them.
bool stick_na_direcao(const engine::Input& input, int pad, int botao) {
    switch (botao) {
        case Botao::Cima:
            return num::lt(input.pad_axis(pad, PadAxis::LeftY), -0.5);
        case Botao::Baixo:
            return num::gt(input.pad_axis(pad, PadAxis::LeftY), 0.5);
        case Botao::Esquerda:
            return num::lt(input.pad_axis(pad, PadAxis::LeftX), -0.5);
        case Botao::Direita:
            return num::gt(input.pad_axis(pad, PadAxis::LeftX), 0.5);
        default:
            return false;
    }
}

bool slot_valido(int slot) {
    return slot >= 0 && slot < kDispositivos;
}

void contar_tempo(Estado_Jogo& e, int slot) {
    if (num::gt(e.tempo[slot], 0)) e.tempo[slot] -= 1;
}

// The Ctrl that fills the tables of the slots without keys is player 2's run key there too.
bool tecla_do_slot(const Estado_Jogo& e, engine::PlatformKind plataforma, int s, int botao) {
    // Both conditions are needed: desktop slot 2 really binds Ctrl to U, and since it has other
    // keys its Ctrl still answers.
    return !(tecla(e, s, botao) == engine::key::Ctrl && sem_teclado(plataforma, s));
}

int responder(Estado_Jogo& e, const engine::Input& input, int fps, engine::PlatformKind plataforma,
              int s, int modo, int botao) {
    // Rejects bad codes before they index the key and gamepad tables.
    if (modo < Modo::Pressionado || modo > Modo::Solto || botao < 0 || botao >= Botao::Total)
        return 0;
    if (tecla_do_slot(e, plataforma, s, botao) && tecla_no_modo(input, tecla(e, s, botao), modo))
        return 1;
    if (!num::truthy(e.gamepad[s])) return 0;
    int pad = gamepad_do_slot(s);
    if (gamepad_no_modo(input, pad, botao, modo)) return 1;
    // The stick never reports a release, and holding it ignores the timer.
    if (modo == Modo::Solto || !stick_na_direcao(input, pad, botao)) return 0;
    if (modo == Modo::Segurado) return 1;
    // The first tilt answers at once and sets the timer to fps. With one query a frame at 60 fps
    // the next answer comes 60 frames later, and sooner with more queries. The directions share
    // the timer, so switching from left to right waits too.
    if (num::gt(e.tempo[s], 0)) return 0;
    e.tempo[s] = fps;
    return 1;
}

}  // namespace

int Checar_Botao(Estado_Jogo& e, const engine::Input& input, int fps,
                 engine::PlatformKind plataforma, int slot, int modo, int botao) {
    if (!slot_valido(slot)) return 0;
    contar_tempo(e, slot);
    return responder(e, input, fps, plataforma, slot, modo, botao);
}

int Checar_BotaoA(Estado_Jogo& e, const engine::Input& input, int fps,
                  engine::PlatformKind plataforma, int slot, int modo, int botao) {
    if (!slot_valido(slot)) return 0;
    contar_tempo(e, slot);
    // Comes after contar_tempo, so a Start query still runs the timer down.
    if (botao == Botao::Start) return 0;
    return responder(e, input, fps, plataforma, slot, modo, botao);
}

int Checar_Botao(engine::World& world, int slot, int modo, int botao) {
    return Checar_Botao(estado(world), world.input(), world.room_speed(), world.device().platform,
                        slot, modo, botao);
}

int Checar_BotaoA(engine::World& world, int slot, int modo, int botao) {
    return Checar_BotaoA(estado(world), world.input(), world.room_speed(), world.device().platform,
                         slot, modo, botao);
}

}  // namespace game
