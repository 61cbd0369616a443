/*
 * Moves between two heights using vspeed and two timers. on_alarm starts each movement and picks
 * its image; on_step stops it at yfinal or yinicial and sets the timer for the opposite movement,
 * so neither timer runs while it moves.
 */
#include "game/enemies/poker.hpp"

#include "engine/numbers.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Poker> poker_def{
    "Poker", "Inimigo_Pai", [](auto& t) {
        t.sprite("spr_Poker");
        campos_inimigo(t);
        t.field("yinicial", &Poker::yinicial).field("yfinal", &Poker::yfinal);
    }};

namespace {

constexpr double kVelocidade = 3;

}  // namespace

// It rises by the height above its origin less two pixels, so its foot stays in the ground.
void Poker::on_create() {
    Inimigo_Pai::on_create();
    image_speed = 0;
    image_index = 0;
    yinicial = y;
    // With y at 200 and an origin 64 pixels down the sprite, yfinal is 200 - 64 + 2 = 138.
    yfinal = yinicial - world().sprites().get(sprite_index).origin_y + 2;
    set_timer(kTimerSubir, world().room_speed());
}

void Poker::on_alarm(int timer) {
    if (timer == kTimerSubir) {
        vspeed = -kVelocidade;
        image_index = 1;
    } else if (timer == kTimerDescer) {
        vspeed = kVelocidade;
        image_index = 0;
    }
}

void Poker::on_step() {
    // Testing the direction too keeps a resting one from setting its timer again every step.
    if (num::lt(vspeed, 0) && num::le(y, yfinal)) {
        vspeed = 0;
        set_timer(kTimerDescer, world().room_speed());
    } else if (num::gt(vspeed, 0) && num::ge(y, yinicial)) {
        vspeed = 0;
        set_timer(kTimerSubir, world().room_speed());
    }
}

}  // namespace game
