/*
 * Waits for the candy whose id is in alvo, then launches once. direcao is the launch flag: while
 * it is 0, on_step may call lancar, which sets the motion, the life alarm and the flag. The candy
 * is looked up by id again in each step.
 */
#include "game/enemies/barnacle_doce.hpp"

#include <cmath>
#include <numbers>

namespace game {

const engine::TypeDef<Barnacle_Doce> barnacle_doce_def{"Barnacle_Doce", "Inimigo_Pai", [](auto& t) {
                                                           t.sprite("spr_Barnacle_Doce");
                                                           campos_inimigo(t);
                                                           t.field("direcao",
                                                                   &Barnacle_Doce::direcao);
                                                       }};

namespace {

constexpr double kVelocidade = 10;

}  // namespace

void Barnacle_Doce::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0.3;
}

void Barnacle_Doce::on_alarm(int timer) {
    if (timer == kTimerVida) destroy();
}

void Barnacle_Doce::on_step() {
    engine::Instance* doce = world().get(alvo.id);
    if (!direcao && doce) lancar(*doce);
    if (doce && world().overlapping(*this, *doce)) doce->destroy();
}

// Degrees counter-clockwise from the right, as the picture turns.
void Barnacle_Doce::lancar(const engine::Instance& doce) {
    // The twenty seconds count from the launch, so waiting for the candy uses none of them.
    set_timer(kTimerVida, 20 * world().room_speed());
    // Screen y grows downward, hence the minus: a candy 100 px right and 100 px higher gives 45
    // degrees.
    const double graus = std::atan2(-(doce.y - y), doce.x - x) * 180 / std::numbers::pi;
    image_angle = graus;
    motion_set(graus, kVelocidade);
    direcao = 1;
}

}  // namespace game
