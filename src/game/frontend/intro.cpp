/*
 * Shows one line of text with a chain of alarms on timer 0: each alarm changes alpha or the phase
 * and sets the next, until the fade-out opens the main menu.
 */
#include "game/frontend/intro.hpp"

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"
#include "game/ui/texto.hpp"

namespace game {

namespace num = engine::num;

namespace {
const engine::TypeDef<Intro> intro_def{"Intro", "", [](auto& t) {
                                           t.field("alpha", &Intro::alpha);
                                           t.field("aumentar", &Intro::aumentar);
                                       }};
}

void Intro::on_create() {
    alpha = 0;
    aumentar = 1;
    set_timer(0, world().room_speed());
}

void Intro::on_alarm(int timer) {
    if (timer != 0) return;
    if (num::truthy(aumentar))
        clarear();
    else
        escurecer();
}

void Intro::clarear() {
    // Steps of 0.05 take about twenty alarms, one frame apart; the hold begins at the alarm that
    // finds alpha full.
    if (num::lt(alpha, 1)) {
        alpha += 0.05;
        set_timer(0, 1);
        return;
    }
    aumentar = 0;
    set_timer(0, 2 * world().room_speed());
}

void Intro::escurecer() {
    alpha -= 0.1;
    if (num::lt(alpha, 0))
        world().goto_room("rm_Menu_Principal");
    else
        set_timer(0, 1);
}

void Intro::on_draw(engine::Canvas& canvas) {
    const engine::Rect& v = world().view().area;
    // The fade-out ends with alpha below 0, so it is clamped before drawing.
    canvas.text(v.x + v.w / 2, v.y + v.h / 2, texto(world(), 0), engine::Color::hex(0xFFFF00),
                std::max(0.0, alpha));
}

}  // namespace game
