/*
 * Fires bombs on a repeating timer: each step re-arms the timer when it is idle, and its alarm
 * throws one bomb to the side that image_xscale points to.
 */
#include "game/objects/atirador_bombas.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/objects/bomba.hpp"

namespace game {

const engine::TypeDef<Atirador_Bombas> atirador_bombas_def{
    "Atirador_Bombas", "", [](auto& t) {
        t.sprite("spr_Atirador_Bombas").field("velocidade_tiro", &Atirador_Bombas::velocidade_tiro);
    }};

namespace {

constexpr int kTimerTiro = 0;
constexpr double kVelocidadeBomba = 12;

}  // namespace

void Atirador_Bombas::on_create() {
    image_speed = 0;
    velocidade_tiro = 2.5;
}

void Atirador_Bombas::on_step() {
    // An alarm of -1 is idle, so a running countdown is left alone and a changed velocidade_tiro
    // counts from the next arming. At a room speed of 60, 2.5 gives 150 frames.
    if (alarm[kTimerTiro] == -1) set_timer(kTimerTiro, velocidade_tiro * world().room_speed());
}

// Off screen it holds its fire: a bomb made out of sight would go at once.
void Atirador_Bombas::on_alarm(int timer) {
    engine::World& w = world();
    if (timer != kTimerTiro || !w.inside_view(x, y)) return;
    w.audio().play("snd_Casinha_Bomba");
    auto* b = w.create<Bomba>(x, y);
    b->hs = engine::num::lt(image_xscale, 0) ? -kVelocidadeBomba : kVelocidadeBomba;
    b->atirador = 1;
}

}  // namespace game
