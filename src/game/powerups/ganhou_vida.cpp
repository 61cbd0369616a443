/*
 * Raises the sprite for two seconds' worth of steps, then reuses timer 0 to fade it out and
 * destroy it.
 */
#include "game/powerups/ganhou_vida.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Ganhou_Vida> ganhou_vida_def{"Ganhou_Vida", "",
                                                   [](auto& t) { t.sprite("spr_Ganhou_Vida"); }};

void Ganhou_Vida::on_create() {
    world().audio().play("snd_Vida");
    vspeed = -1;
    image_speed = 0.6;
    set_timer(0, 2 * world().room_speed());
}

void Ganhou_Vida::on_alarm(int timer) {
    if (timer != 0) return;
    if (engine::num::gt(image_alpha, 0)) {
        image_alpha -= 0.1;
        // Rearmed for each step of the fade; the destroying branch sets no timer.
        set_timer(0, 1);
    } else {
        destroy();
    }
}

}  // namespace game
