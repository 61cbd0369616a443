/*
 * Shoots from its post with two alarms. The shooting alarm renews itself, and a shot shows frame 1
 * until the resting alarm, half a second later, puts frame 0 back.
 */
#include "game/enemies/aranha.hpp"

#include "game/enemies/mira.hpp"
#include "game/enemies/projetil_aranha.hpp"
#include "game/player/jogador.hpp"
#include "game/player/movimento.hpp"

namespace game {

const engine::TypeDef<Aranha> aranha_def{"Aranha", "Inimigo_Pai", [](auto& t) {
                                             t.sprite("spr_Aranha");
                                             campos_inimigo(t);
                                         }};

namespace {

constexpr int kTimerTiro = 0, kTimerDescansar = 1;
constexpr int kSegundosTiro = 7;

}  // namespace

void Aranha::on_create() {
    Inimigo_Pai::on_create();
    // The frames are switched by hand in on_alarm, so the animation must not run by itself.
    image_speed = 0;
    image_index = 0;
    set_timer(kTimerTiro, kSegundosTiro * world().room_speed());
}

void Aranha::on_step() {
    Movimento_Simples(*this);
}

void Aranha::on_alarm(int timer) {
    if (timer == kTimerDescansar) {
        image_index = 0;
        return;
    }
    if (timer != kTimerTiro) return;
    engine::World& w = world();
    // Renewed before the checks below, so a turn lost off screen or for want of a player does not
    // end the cycle.
    set_timer(kTimerTiro, kSegundosTiro * w.room_speed());
    if (!Dentro_View(*this)) return;
    Jogador* j = jogador_mais_proximo(*this);
    if (!j) return;
    w.create<Projetil_Aranha>(x, y)->alvo.id = j->id();
    image_index = 1;
    set_timer(kTimerDescansar, w.room_speed() / 2.0);
}

}  // namespace game
