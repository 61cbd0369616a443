/*
 * Hops toward players on one timer and counts a squash down on another, with virtual methods
 * supplying the sprites, scale and water rules. on_step moves it and, in view, na_view arms the
 * hop timer; its alarm calls pular and pousou ends the hop. The squash timer is itself the
 * squashed state, so setting or stopping it changes what esmagado() reports.
 */
#include "game/enemies/slime.hpp"

#include "engine/numbers.hpp"
#include "game/enemies/alvos.hpp"
#include "game/player/familias.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Slime> slime_def{"Slime", "Inimigo_Pai", [](auto& t) {
                                           t.sprite("spr_Slime_1");
                                           campos_inimigo(t);
                                       }};

namespace {

constexpr double kPulo = 15;
constexpr double kQuedaNaAgua = 10;

}  // namespace

void Slime::on_create() {
    Inimigo_Pai::on_create();
    image_index = 1;
    image_speed = 0;
    friccao = 0.5;
}

void Slime::pousou() {
    vs = 0;
    pulo = 0;
    image_speed = 0.3;
}

void Slime::pisado(Jogador&) {
    sprite_index = world().sprite(sprite_esmagado());
    set_timer(kTimerEsmagado, 3 * world().room_speed());
    world().audio().play("snd_Stomp");
}

void Slime::on_alarm(int timer) {
    if (timer == kTimerEsmagado)
        sprite_index = world().sprite(sprite_normal());
    else if (timer == kTimerPulo)
        pular();
}

void Slime::pular() {
    // A hop that falls due while squashed or in the air is dropped; na_view arms another later.
    if (esmagado() || pulo != 0) return;
    Jogador* j = jogador_mais_proximo(*this);
    if (!j) return;
    pulo = 1;
    image_index = 1;
    image_speed = 0;
    const int l = lado_de(*this, *j);
    hs = l * kPulo;
    virar_para(l);
    vs = -kPulo;
}

void Slime::on_step() {
    Opcoes_Movimento o;
    // nadando is still last step's value here, so the slower fall begins the step after it enters
    // water.
    if (sente_agua() && nadando) o.queda_maxima = kQuedaNaAgua;
    Movimento_Simples(*this, o);
    if (removed()) return;
    if (sente_agua()) {
        if (world().place_meeting(*this, x, y, Nadando())) nadando = 1;
        if (nadando) image_alpha = 0.5;
    }
    if (Dentro_View(*this)) na_view();
}

// It blinks through the last second of a squash: frame 1 on odd frames left, 0 on even.
void Slime::na_view() {
    const int resta = alarm[kTimerEsmagado];
    // An idle timer reads -1 and would pass the second test, so it is excluded first. With 59
    // steps left the frame is 1, with 58 it is 0.
    if (resta != -1 && resta <= world().room_speed()) image_index = resta % 2 == 1 ? 1 : 0;
    if (!esmagado()) {
        // Armed only when idle, or the two seconds would start over every step.
        if (alarm[kTimerPulo] == -1) set_timer(kTimerPulo, 2 * world().room_speed());
    } else {
        if (para_esmagado()) hs = 0;
        image_speed = 0;
    }
    if (pulo == 0)
        if (Jogador* j = jogador_mais_proximo(*this)) virar_para(lado_de(*this, *j));
}

}  // namespace game
