/*
 * Takes the bat from sleep to hunt in on_step(). A player in the watched circle is stored by id
 * and starts the waking alarm, which sets `ativado`; from then on the step re-aims at that same
 * player and doesn't look for another.
 */
#include "game/enemies/morcego.hpp"

#include "game/enemies/mira.hpp"
#include "game/player/jogador.hpp"

namespace game {

const engine::TypeDef<Morcego> morcego_def{"Morcego", "Inimigo_Pai", [](auto& t) {
                                               t.sprite("spr_Morcego_Dormindo");
                                               campos_inimigo(t);
                                           }};

namespace {

// The watched circle reaches far down and to the sides, but only 420 px above the bat.
constexpr double kRaioVigia = 1500, kCentroAbaixo = 1080;
constexpr double kVelocidade = 6;
constexpr int kTimerAcordar = 0, kTimerMirar = 1;

}  // namespace

void Morcego::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    ativado = 0;
}

void Morcego::on_step() {
    if (!ativado) {
        if (correndo(*this, kTimerAcordar)) return;
        Jogador* j = jogador_no_circulo(world(), x, y + kCentroAbaixo, kRaioVigia);
        if (!j) return;
        alvo.id = j->id();
        world().audio().play("snd_Morcego");
        set_timer(kTimerAcordar, world().room_speed() / 4.0);
        return;
    }
    engine::Instance* a = world().get(alvo.id);
    // If the target is gone, the last motion is left as it was, so the bat flies on.
    if (!a || correndo(*this, kTimerMirar)) return;
    mover_para(*this, *a, kVelocidade);
    olhar_para(lado_de(*this, *a));
    // Serves only as a pause between aims; on_alarm() ignores it.
    set_timer(kTimerMirar, world().room_speed());
}

void Morcego::on_alarm(int timer) {
    if (timer != kTimerAcordar) return;
    ativado = 1;
    sprite_index = world().sprite("spr_Morcego");
}

}  // namespace game
