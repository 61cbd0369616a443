/*
 * Flakes are scattered over the view and then moved one at a time, wrapping at its edges so that a
 * fixed number of them keeps it filled. The caller owns the list and passes the same view and
 * generator on each move.
 */
#include "game/atmosphere/flocos.hpp"

#include "engine/numbers.hpp"

namespace game {

namespace num = engine::num;

namespace {

double altura_ao_acaso(const engine::Rect& v, engine::Random& r) {
    return v.y + r.integer(int(v.h));
}

}  // namespace

std::vector<Floco> Espalhar_Flocos(int quantos, const engine::Rect& view, engine::Random& r,
                                   int mais_lenta) {
    // One more than asked for, so a count of 50 gives 51 flakes.
    std::vector<Floco> flocos(std::size_t(quantos + 1));
    for (Floco& f : flocos) {
        f.particula_x = view.x + r.integer(int(view.w));
        f.particula_y = altura_ao_acaso(view, r);
        f.particula_velocidade = mais_lenta + r.integer(2);
    }
    return flocos;
}

void Mover_Floco(Floco& f, double deriva, const engine::Rect& v, engine::Random& r) {
    f.particula_x += deriva;
    f.particula_y += f.particula_velocidade;
    // This comes before the test against the top: a flake put exactly at the top is not below it
    // in value and keeps its place there.
    if (num::gt(f.particula_y, v.bottom())) f.particula_y = v.top();
    // A camera that drops faster than the flakes fall would leave the view without snow.
    if (num::lt(f.particula_y, v.top())) f.particula_y = altura_ao_acaso(v, r);
    if (num::lt(f.particula_x, v.left())) {
        // In a view from 0 to 1920, a flake at -5 comes back at 1915. One call shifts by a single
        // view width at most.
        f.particula_x += v.w;
        f.particula_y = altura_ao_acaso(v, r);
    } else if (num::gt(f.particula_x, v.right())) {
        f.particula_x -= v.w;
        f.particula_y = altura_ao_acaso(v, r);
    }
}

}  // namespace game
