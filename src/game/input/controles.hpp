#pragma once

#include "engine/services.hpp"
#include "game/state/estado_jogo.hpp"

namespace engine {
class World;
}

namespace game {

// Button codes, as every query names them.
enum Botao {
    kCima,
    kEsquerda,
    kBaixo,
    kDireita,
    kO,
    kU,
    kY,
    kA,
    kR1,
    kR2,
    kL1,
    kL2,
    kStart,
    kBotoes
};

// Query modes.
enum Modo { kPressionado, kSegurado, kSolto };

// The key bound to button `botao` of device slot `slot`.
int tecla(const Estado_Jogo& e, int slot, int botao);

// The fixed key bindings of every device slot for the platform, and the stick's repeat
// timers.
void Inic_Controles(Estado_Jogo& e, engine::PlatformKind plataforma);
void Inic_Controles(engine::World& world);

}  // namespace game
