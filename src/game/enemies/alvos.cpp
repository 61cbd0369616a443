/*
 * Finds players through world queries limited to the Jogador type, and compares positions and
 * boxes by plain arithmetic.
 */
#include "game/enemies/alvos.hpp"

#include <algorithm>
#include <cmath>

#include "engine/numbers.hpp"
#include "engine/world.hpp"
#include "game/player/jogador.hpp"

namespace game {

Jogador* jogador_mais_proximo(const engine::Instance& i) {
    return static_cast<Jogador*>(i.world().nearest(i.x, i.y, engine::type<Jogador>()));
}

Jogador* jogador_em(engine::World& w, const engine::Box& area) {
    return static_cast<Jogador*>(
        w.collision_rect(area.left, area.top, area.right, area.bottom, engine::type<Jogador>()));
}

double distancia_caixas(const engine::Box& a, const engine::Box& b) {
    // An overlap on an axis makes both differences negative, so 0 wins. Gaps of 3 across and 4
    // down give 5.
    const double dx = std::max({0.0, a.left - b.right, b.left - a.right});
    const double dy = std::max({0.0, a.top - b.bottom, b.top - a.bottom});
    return std::hypot(dx, dy);
}

int lado_de(const engine::Instance& i, const engine::Instance& alvo) {
    // An equal x gives 1, so the result is never 0.
    return engine::num::lt(alvo.x, i.x) ? -1 : 1;
}

}  // namespace game
