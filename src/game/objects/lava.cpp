/*
 * Lava acts through its two contacts: a touching player is handed to Morrer and a touching enemy
 * is destroyed at once, while the drawing is left to the shared tile routine.
 */
#include "game/objects/lava.hpp"

#include "engine/world.hpp"
#include "game/enemies/inimigo_pai.hpp"
#include "game/objects/ladrilhos.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Lava> lava_def{"Lava", "", [](auto& t) {
                                         t.sprite("spr_Lava")
                                             .contact("Jogador", &Lava::tocar_jogador)
                                             .contact("Inimigo_Pai", &Lava::tocar_inimigo);
                                     }};

void Lava::on_create() {
    image_speed = 0.3;
}

void Lava::tocar_jogador(Jogador& j) {
    // A player already removed is skipped, so Morrer does not run on it.
    if (!j.removed()) Morrer(j);
}

void Lava::tocar_inimigo(Inimigo_Pai& inimigo) {
    inimigo.destroy();
}

void Lava::on_draw(engine::Canvas& canvas) {
    desenhar_ladrilhos(*this, canvas, y, image_yscale);
}

}  // namespace game
