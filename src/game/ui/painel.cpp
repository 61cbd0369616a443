/*
 * Draws the shared panel sprite and works out the box it covers, so that callers can place things
 * on it.
 */
#include "game/ui/painel.hpp"

#include "engine/world.hpp"

namespace game {

namespace {

constexpr const char* kPainel = "spr_Hud_Continues";

}  // namespace

void desenhar_painel(engine::Canvas& canvas, engine::World& world, double cx, double cy,
                     double escala_x, double escala_y) {
    canvas.sprite(world.sprite(kPainel), 0, cx, cy, escala_x, escala_y);
}

engine::Rect caixa_do_painel(engine::World& world, double cx, double cy, double escala) {
    const engine::SpriteId s = world.sprite(kPainel);
    // Size used when the sprite isn't registered. At scale 0.5 the box is then 400 by 250,
    // starting at cx - 200, cy - 125.
    double largura = 800, altura = 500;
    if (world.sprites().valid(s)) {
        largura = world.sprites().get(s).width;
        altura = world.sprites().get(s).height;
    }
    largura *= escala;
    altura *= escala;
    return {cx - largura / 2, cy - altura / 2, largura, altura};
}

}  // namespace game
