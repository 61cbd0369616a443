/*
 * Moves a menu figure by hs at each step, while timer 0 reverses it every three seconds. A figure
 * whose timer is never set keeps hs at 0 and stands still.
 */
#include "game/frontend/jogador_menu.hpp"

#include <cmath>

#include "engine/numbers.hpp"
#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

namespace {
const engine::TypeDef<Jogador_Menu> jogador_menu_def{
    "Jogador_Menu", "", [](auto& t) { t.field("hs", &Jogador_Menu::hs); }};
constexpr double kPasso = 5;
}  // namespace

void Jogador_Menu::on_create() {
    hs = 0;
    image_speed = 0.1;
}

void Jogador_Menu::on_step() {
    const int passos = int(std::round(std::fabs(hs)));
    const int lado = engine::num::sign(hs);
    for (int i = 0; i < passos; ++i) x += lado;
}

void Jogador_Menu::on_alarm(int timer) {
    if (timer != 0) return;
    // A figure starting at 0 takes the other branch, so it first walks left.
    if (engine::num::eq(hs, -kPasso)) {
        image_xscale = 1;
        hs = kPasso;
    } else {
        image_xscale = -1;
        hs = -kPasso;
    }
    set_timer(0, 3 * world().room_speed());
}

}  // namespace game
