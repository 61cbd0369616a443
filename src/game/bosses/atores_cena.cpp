/*
 * Scene actors are moved by the creature physics and change picture by sprite name.
 */
#include "game/bosses/atores_cena.hpp"

#include "game/player/movimento.hpp"

namespace game {

void Mover_Ator(Criatura& ator) {
    Movimento_Horizontal(ator);
    // The horizontal move can remove the actor, and a removed one must not go on to fall.
    if (ator.removed()) return;
    Movimento_Vertical(ator);
}

void mostrar(engine::Instance& ator, const char* sprite) {
    ator.sprite_index = ator.world().sprite(sprite);
}

}  // namespace game
