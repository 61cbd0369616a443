/*
 * Bobs by switching gravity on and off: tempVs holds the gravity for the next movement, and
 * on_step picks it from the height reached after moving. Touches go straight to
 * Contato_So_Invencivel.
 */
#include "game/enemies/barnacle.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/derrota.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Barnacle> barnacle_def{"Barnacle", "Inimigo_Pai", [](auto& t) {
                                                 t.sprite("spr_Barnacle");
                                                 campos_inimigo(t);
                                                 t.field("inicialY", &Barnacle::inicialY)
                                                     .field("tempVs", &Barnacle::tempVs)
                                                     .contact("Jogador", &Barnacle::tocar_jogador);
                                             }};

namespace {

constexpr double kSubida = -6, kAltura = 100;

}  // namespace

void Barnacle::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    inicialY = y;
    tempVs = 0;
    vs = kSubida;
}

void Barnacle::on_step() {
    Opcoes_Movimento o;
    o.gravidade = tempVs;
    Movimento_Simples(*this, o);
    if (removed()) return;
    // With nothing in its way, a start at 500 rises 6 a step and passes the limit of 400 at 398,
    // after 17 steps.
    if (num::le(y, inicialY - kAltura)) {
        tempVs = 1;
    } else if (num::ge(y, inicialY)) {
        // inicialY is not touched here, so falling a little past the start does not shift the next
        // cycle.
        tempVs = 0;
        vs = kSubida;
    }
}

void Barnacle::tocar_jogador(Jogador& j) {
    Contato_So_Invencivel(j, *this, Copia::Nada);
}

}  // namespace game
