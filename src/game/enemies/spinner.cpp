/*
 * Moves a saw by its speeds vs and hs: a step arms the turn timer or restores a speed that has
 * reached zero, lets Movimento_Simples do the move, then rotates the picture and renews the sound.
 */
#include "game/enemies/spinner.hpp"

#include "engine/numbers.hpp"
#include "game/player/movimento.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Spinner> spinner_def{"Spinner", "Inimigo_Pai", [](auto& t) {
                                               t.sprite("spr_Spinner");
                                               campos_inimigo(t);
                                           }};

namespace {

constexpr double kVelocidade = 8, kGiro = -16;

}  // namespace

void Zumbido_Serra(engine::Instance& i) {
    engine::Audio& a = i.world().audio();
    if (Dentro_View(i) && !a.is_playing("snd_Spinner")) a.play("snd_Spinner");
}

void Spinner::on_alarm(int timer) {
    if (timer != kTimerVolta || comportamento != 0) return;
    // A resting saw counts as rising, so vs goes from 0 to 8, then to -8, then to 8 again.
    vs = num::le(vs, 0) ? kVelocidade : -kVelocidade;
}

void Spinner::on_step() {
    if (comportamento == 0) {
        // -1 marks an idle timer; without this test the countdown would restart at every step and
        // never run out.
        if (alarm[kTimerVolta] == -1) set_timer(kTimerVolta, 2 * world().room_speed());
        if (nadando) image_alpha = 0.5;
    } else if (comportamento == 1 && num::eq(vs, 0)) {
        vs = -kVelocidade;
        image_alpha = 1;
    } else if (comportamento == 2 && num::eq(hs, 0)) {
        hs = kVelocidade;
        image_alpha = 1;
    }
    Opcoes_Movimento o;
    o.plataformas_de_lado = false;
    o.gravidade = 0;
    o.quicar_vertical = true;
    Movimento_Simples(*this, o);
    if (removed()) return;
    image_angle += kGiro;
    Zumbido_Serra(*this);
}

}  // namespace game
