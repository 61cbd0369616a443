/*
 * Holds the double still until its alarm sets `sumindo` a second after creation; from then on each
 * step lowers its opacity until it is removed.
 */
#include "game/enemies/fantasma_duble.hpp"

#include "engine/numbers.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Fantasma_Duble> fantasma_duble_def{
    "Fantasma_Duble", "Inimigo_Pai", [](auto& t) {
        t.sprite("spr_Fantasma_Duble");
        campos_inimigo(t);
        t.field("sumindo", &Fantasma_Duble::sumindo);
    }};

namespace {

constexpr int kTimerSumir = 0;
constexpr double kPasso = 0.1;

}  // namespace

void Fantasma_Duble::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0;
    set_timer(kTimerSumir, world().room_speed());
}

void Fantasma_Duble::on_alarm(int timer) {
    if (timer == kTimerSumir) sumindo = 1;
}

void Fantasma_Duble::on_step() {
    if (!sumindo) return;
    // From an alpha of 1, about ten steps reach 0.
    image_alpha -= kPasso;
    if (num::le(image_alpha, 0)) destroy();
}

}  // namespace game
