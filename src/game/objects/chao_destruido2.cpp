/*
 * Holds the place of a vanished tile for four seconds, then puts a Chao_Destruido back there and
 * destroys itself.
 */
#include "game/objects/chao_destruido2.hpp"

#include "engine/world.hpp"
#include "game/objects/chao_destruido.hpp"

namespace game {

const engine::TypeDef<Chao_Destruido2> chao_destruido2_def{
    "Chao_Destruido2", "", [](auto& t) {
        t.sprite("spr_Chao_Destruido")
            .field("numero", &Chao_Destruido2::numero)
            .field("tempo_cair", &Chao_Destruido2::tempo_cair);
    }};

namespace {

constexpr int kTimerVolta = 1;

}  // namespace

void Chao_Destruido2::on_create() {
    image_speed = 0;
    image_index = 1;
    set_timer(kTimerVolta, 4 * world().room_speed());
}

void Chao_Destruido2::on_alarm(int timer) {
    if (timer != kTimerVolta) return;
    // create is given only a position, so group, delay and scale are copied by hand; skipping one
    // would bring the tile back with its default.
    auto* chao = world().create<Chao_Destruido>(x, y);
    chao->numero = numero;
    chao->tempo_cair = tempo_cair;
    chao->image_xscale = image_xscale;
    chao->image_yscale = image_yscale;
    destroy();
}

}  // namespace game
