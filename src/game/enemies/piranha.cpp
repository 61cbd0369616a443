/*
 * Repeats a vertical leap with a single timer. on_step starts the wait once y is at or below
 * inicialY, keeps the fish still while it runs, and otherwise moves it by vs and applies gravity;
 * on_alarm launches the next leap.
 */
#include "game/enemies/piranha.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/contato_inimigo.hpp"
#include "game/enemies/derrota.hpp"
#include "game/enemies/mira.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Piranha> piranha_def{"Piranha", "Inimigo_Pai", [](auto& t) {
                                               t.sprite("spr_Piranha");
                                               campos_inimigo(t);
                                               t.field("inicialY", &Piranha::inicialY)
                                                   .field("alturaPulo", &Piranha::alturaPulo)
                                                   .contact("Jogador", &Piranha::tocar_jogador);
                                           }};

namespace {

constexpr int kTimerEsperar = 0;
constexpr double kQuedaMaxima = 30;

}  // namespace

void Piranha::on_create() {
    Inimigo_Pai::on_create();
    inicialY = y;
    alturaPulo = 50;
}

void Piranha::on_step() {
    if (num::ge(y, inicialY) && !correndo(*this, kTimerEsperar)) {
        vs = 0;
        // y may have overshot inicialY and stays there through the wait, until on_alarm puts it
        // back.
        set_timer(kTimerEsperar, world().room_speed());
    }
    if (!correndo(*this, kTimerEsperar)) {
        y += vs;
        // vs grows after the move, so a leap of 50 rises 50 + 49 + ... + 1 = 1275 pixels.
        if (num::lt(vs, kQuedaMaxima)) vs += 1;
    }
    image_yscale = num::gt(vs, 0) ? -1 : 1;
}

void Piranha::on_alarm(int timer) {
    if (timer != kTimerEsperar) return;
    vs = -alturaPulo;
    // One pixel above the start, or the next on_step would take it for landed and begin the wait
    // again.
    y = inicialY - 1;
}

void Piranha::tocar_jogador(Jogador& j) {
    Contato_So_Invencivel(j, *this, Copia::Opacidade);
}

}  // namespace game
