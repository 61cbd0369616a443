/*
 * Keeps the half saw in place by not calling the shared motion, and hurts through its own contact
 * handler, registered for `Jogador` in the type definition.
 */
#include "game/enemies/half_spinner.hpp"

#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/spinner.hpp"
#include "game/player/dano.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Half_Spinner> half_spinner_def{"Half_Spinner", "Inimigo_Pai", [](auto& t) {
                                                         t.sprite("spr_Half_Spinner");
                                                         campos_inimigo(t);
                                                         t.contact("Jogador",
                                                                   &Half_Spinner::tocar_jogador);
                                                     }};

void Half_Spinner::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.9;
}

void Half_Spinner::on_step() {
    Zumbido_Serra(*this);
}

void Half_Spinner::tocar_jogador(Jogador& j) {
    // Only the invincibility test stands between touch and hit; the direction of the touch plays
    // no part.
    if (!invencivel(j)) Jogador_Atingido(j, *this);
}

}  // namespace game
