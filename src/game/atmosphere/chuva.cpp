/*
 * Rain is scattered over the view once, then drawn and moved in the same pass, so the drops fall
 * only as often as they are drawn.
 */
#include "game/atmosphere/chuva.hpp"

#include "engine/world.hpp"

namespace game {

const engine::TypeDef<Chuva> chuva_def{
    "Chuva", "", [](auto& t) { t.field("num_total_particulas", &Chuva::num_total_particulas); }};

namespace {

constexpr engine::Color kCiano = engine::Color::hex(0x00FFFF);
constexpr double kMeioTraco = 3;

}  // namespace

void Chuva::on_create() {
    // The 9 gives falls of 9, 10 or 11 pixels a draw.
    gotas =
        Espalhar_Flocos(num_total_particulas, world().view().area, world().cosmetic_random(), 9);
}

void Chuva::on_draw(engine::Canvas& canvas) {
    const engine::Rect& v = world().view().area;
    engine::Random& r = world().cosmetic_random();
    for (Floco& g : gotas) {
        canvas.line(g.particula_x, g.particula_y - kMeioTraco, g.particula_x,
                    g.particula_y + kMeioTraco, kCiano, 1);
        // With no drift, a drop crosses a side edge only when the camera moves.
        Mover_Floco(g, 0, v, r);
    }
}

}  // namespace game
