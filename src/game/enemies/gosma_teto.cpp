/*
 * Uses one motion for ceiling and floor, switched by `ativado`. Until it is set, gravity is off
 * and the step pulls the goo upward itself; once vigiar() finds a player below, the flag turns on
 * ordinary gravity and is not cleared again here.
 */
#include "game/enemies/gosma_teto.hpp"

#include "engine/numbers.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Gosma_Teto> gosma_teto_def{"Gosma_Teto", "Inimigo_Pai", [](auto& t) {
                                                     t.sprite("spr_Gosma_Teto");
                                                     campos_inimigo(t);
                                                 }};

namespace {

constexpr double kVelocidade = 4, kQueda = 10, kAlcance = 600, kPuxoMaximo = 30;

}  // namespace

void Gosma_Teto::on_create() {
    Inimigo_Pai::on_create();
    hs = -kVelocidade;
    olhar_para(-1);
    ativado = 0;
}

void Gosma_Teto::pousou() {
    vs = 0;
    pulo = 0;
    image_speed = 0.3;
}

// On the ceiling it is pulled up as the others are pulled down.
void Gosma_Teto::on_step() {
    Opcoes_Movimento o;
    o.plataformas_de_lado = false;
    if (!ativado) o.gravidade = 0;
    Movimento_Simples(*this, o);
    if (removed()) return;
    // Against the ceiling pousou() zeroes `vs` and this makes it -1, so the next step presses one
    // pixel up again.
    if (!ativado && num::gt(vs, -kPuxoMaximo)) vs -= 1;
    if (!ativado && Dentro_View(*this)) vigiar();
}

void Gosma_Teto::vigiar() {
    engine::World& w = world();
    const engine::Box b = bbox();
    for (Jogador* j : w.all_of<Jogador>()) {
        if (!j->bbox().overlaps({b.left, b.bottom, b.right, b.bottom + kAlcance})) continue;
        // The strip down to the player is tested only when that player's origin lies below the
        // goo's box; a solid in it skips this player, not the rest.
        if (num::gt(j->y, b.bottom) &&
            w.collision_rect(b.left, b.bottom, b.right, j->y, Colisor_Pai()))
            continue;
        ativado = 1;
        vs = kQueda;
        return;
    }
}

// Upside down on the ceiling; its collision box stays as it is.
void Gosma_Teto::on_draw(engine::Canvas& canvas) {
    canvas.sprite(sprite_index, int(image_index), x, y, image_xscale, ativado ? 1 : -1, image_angle,
                  image_blend, image_alpha);
}

}  // namespace game
