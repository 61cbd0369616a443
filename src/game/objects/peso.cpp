/*
 * A weight that hangs until jogador_embaixo finds a player, then moves by Movimento_Simples with
 * walking turned off. ativado marks the change and is not cleared on landing, so the movement and
 * the brick test go on each step afterwards.
 */
#include "game/objects/peso.hpp"

#include "engine/world.hpp"
#include "game/objects/tijolo.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Peso> peso_def{"Peso", "Inimigo_Pai", [](auto& t) {
                                         t.sprite("spr_Peso");
                                         campos_inimigo(t);
                                     }};

namespace {

constexpr double kVigia = 1080;  // how far down it watches for a player

Opcoes_Movimento queda() {
    Opcoes_Movimento o;
    o.andar_de_lado = false;
    return o;
}

}  // namespace

void Peso::on_create() {
    // The parent's setup runs first so that the values below win; pulo at 1 lets the first landing
    // make its sound in pousou.
    Inimigo_Pai::on_create();
    ativado = 0;
    hs = vs = 0;
    pulo = 1;
    image_speed = 0;
    image_index = 0;
}

// A player in the column under it, with no solid or one-way platform on the line between.
bool Peso::jogador_embaixo() const {
    engine::World& w = world();
    const engine::Box b = bbox();
    engine::Instance* j = w.collision_rect(b.left, y, b.right, y + kVigia, engine::type<Jogador>());
    // j is tested first because both lines end at its y. They run straight down at the weight's x,
    // not towards the player's x.
    return j && !w.collision_line(x, y, x, j->y, Colisor_Pai()) &&
           !w.collision_line(x, y, x, j->y, Colisor_Atravessavel());
}

void Peso::on_step() {
    if (!ativado) {
        if (!Dentro_View(*this) || !jogador_embaixo()) return;
        ativado = 1;
        image_index = 1;
    }
    Movimento_Simples(*this, queda());
    // Read after the move, the box gives the strip now under the weight; at most one brick is
    // destroyed there per step.
    const engine::Box b = bbox();
    if (engine::Instance* tijolo =
            world().collision_rect(b.left, b.bottom, b.right, b.bottom + 1, engine::type<Tijolo>()))
        tijolo->destroy();
}

void Peso::pousou() {
    if (pulo == 1) world().audio().play("snd_Stomp");
    pulo = 0;
}

}  // namespace game
