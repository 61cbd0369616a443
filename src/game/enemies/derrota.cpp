/*
 * Swaps an enemy for a falling picture or a block of ice that takes over its look. The replacement
 * is filled in before the enemy is destroyed, as it copies from it.
 */
#include "game/enemies/derrota.hpp"

#include "engine/world.hpp"
#include "game/enemies/congelado.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/player/inimigo_destruido.hpp"

namespace game {

Inimigo_Destruido* Criar_Destruido(engine::Instance& i, unsigned copia) {
    auto* d = i.world().create<Inimigo_Destruido>(i.x, i.y);
    d->sprite_index = i.sprite_index.get();
    if (copia & Copia::Cor) d->image_blend = i.image_blend;
    if (copia & Copia::Opacidade) d->image_alpha = i.image_alpha;
    // Opacidade | Escalas is 6, which copies the opacity and both scales; EscalaX alone leaves the
    // vertical one.
    if (copia & (Copia::Escalas | Copia::EscalaX)) d->image_xscale = i.image_xscale.get();
    if (copia & Copia::Escalas) d->image_yscale = i.image_yscale.get();
    return d;
}

void Derrotar(engine::Instance& inimigo, unsigned copia) {
    if (inimigo.removed()) return;
    Criar_Destruido(inimigo, copia);
    inimigo.destroy();
}

Congelado* Congelar(Inimigo_Pai& inimigo) {
    auto* c = inimigo.world().create<Congelado>(inimigo.x, inimigo.y);
    c->sprite_index = inimigo.sprite_index.get();
    c->image_xscale = inimigo.image_xscale.get();
    c->image_yscale = inimigo.image_yscale.get();
    c->image_index = inimigo.image_index;
    c->depth = inimigo.depth;
    c->image_alpha = inimigo.image_alpha;
    // The thaw creates an enemy from this name alone, so values the level gave this one are not
    // kept.
    c->objeto = inimigo.type().name;
    c->nadando = inimigo.nadando;
    inimigo.destroy();
    return c;
}

}  // namespace game
