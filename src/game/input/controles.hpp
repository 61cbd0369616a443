#pragma once

#include "engine/services.hpp"
#include "game/state/estado_jogo.hpp"

namespace engine {
class World;
}

namespace game {

// Button codes, as every query names them: Checar_Botao(world, slot, Modo::Pressionado,
// Botao::O).
namespace Botao {
enum : int { Cima, Esquerda, Baixo, Direita, O, U, Y, A, R1, R2, L1, L2, Start, Total };
}

// Query modes: pressed in this frame, held, released in this frame.
namespace Modo {
enum : int { Pressionado, Segurado, Solto };
}

// The key bound to button `botao` of device slot `slot`.
int tecla(const Estado_Jogo& e, int slot, int botao);

// Whether device slot `slot` has no keys of its own on the platform. Its table is filled
// with Ctrl, which is player 2's run key; that Ctrl never answers for such a slot.
bool sem_teclado(engine::PlatformKind plataforma, int slot);

// The fixed key bindings of every device slot for the platform, and the stick's repeat
// timers.
void Inic_Controles(Estado_Jogo& e, engine::PlatformKind plataforma);
void Inic_Controles(engine::World& world);

}  // namespace game
