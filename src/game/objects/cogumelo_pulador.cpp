/*
 * Throws a player who falls onto the cap, using image_index as its state: 0 is ready, 1 is
 * pressed. on_step presses the cap and starts a timer, and on_alarm makes it ready again.
 */
#include "game/objects/cogumelo_pulador.hpp"

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

namespace num = engine::num;

const engine::TypeDef<Cogumelo_Pulador> cogumelo_pulador_def{
    "Cogumelo_Pulador", "", [](auto& t) { t.sprite("spr_Cogumelo_Pulador"); }};

namespace {

constexpr int kTimerSoltar = 0;
constexpr double kQuedaMinima = 2, kArremesso = -30;

}  // namespace

void Cogumelo_Pulador::on_create() {
    image_speed = 0;
    image_index = 0;
}

void Cogumelo_Pulador::on_alarm(int timer) {
    if (timer == kTimerSoltar) image_index = 0;
}

// A player merely walking onto the cap is let be: only a fall throws.
void Cogumelo_Pulador::on_step() {
    engine::World& w = world();
    const engine::Rect& v = w.view().area;
    const engine::Box b = bbox();
    // A pressed cap ignores everybody until the timer releases it, and nothing happens out of
    // view.
    if (!b.overlaps({v.x, v.y, v.right(), v.bottom()}) || !num::eq(image_index, 0)) return;
    // Raised by one pixel so that a player resting exactly on the top edge still overlaps.
    const engine::Box tampa{b.left, b.top - 1, b.right, b.bottom};
    for (Jogador* j : w.all_of<Jogador>()) {
        if (!j->bbox().overlaps(tampa) || !num::gt(j->vs, kQuedaMinima)) continue;
        j->vs = kArremesso;
        image_index = 1;
        set_timer(kTimerSoltar, w.room_speed() / 4.0);
        w.audio().play("snd_Cogumelo_Pulador");
        // One throw per press: a second player landing in the same frame is not thrown.
        return;
    }
}

}  // namespace game
