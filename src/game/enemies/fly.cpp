/*
 * Reverses the fly from a repeating alarm; between turns nothing here moves it, as the engine
 * applies `hspeed`, so no solid is tested.
 */
#include "game/enemies/fly.hpp"

#include "engine/numbers.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Fly> fly_def{"Fly", "Inimigo_Pai", [](auto& t) {
                                       t.sprite("spr_Fly");
                                       campos_inimigo(t);
                                       t.field("hspeed", &Fly::hspeed);
                                   }};

namespace {

constexpr double kVelocidade = 7;
constexpr int kTimerVirar = 0;

}  // namespace

void Fly::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
    hspeed = 0;
    set_timer(kTimerVirar, 2 * world().room_speed());
}

// A fly placed at rest sets off to the left at its first turn.
void Fly::on_alarm(int timer) {
    if (timer != kTimerVirar) return;
    // At -7 this gives 1 and then a speed of 7; at 7 it gives -1.
    const int para = num::lt(hspeed, 0) ? 1 : -1;
    hspeed = para * kVelocidade;
    olhar_para(para);
    // The handler re-arms its own timer, or the turning would stop after one.
    set_timer(kTimerVirar, 2 * world().room_speed());
}

}  // namespace game
