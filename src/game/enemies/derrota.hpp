#pragma once

#include "engine/instance.hpp"

namespace game {

struct Inimigo_Destruido;
struct Inimigo_Pai;
struct Congelado;

// What a defeated effect takes of the thing it replaces, besides its sprite; the cause decides.
namespace Copia {
enum : unsigned {
    Nada = 0,
    Cor = 1,        // blend colour
    Opacidade = 2,  // opacity
    Escalas = 4,    // both scales
    EscalaX = 8,    // the horizontal scale only
};
}

// The look of `i` as a falling picture, without removing `i`.
Inimigo_Destruido* Criar_Destruido(engine::Instance& i, unsigned copia);

// Replaces the enemy by its falling picture and removes it.
void Derrotar(engine::Instance& inimigo, unsigned copia);

// Turns the enemy into a block of ice that thaws back into a fresh one of its type.
Congelado* Congelar(Inimigo_Pai& inimigo);

}  // namespace game
