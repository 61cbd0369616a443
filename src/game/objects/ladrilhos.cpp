#include "game/objects/ladrilhos.hpp"

#include <algorithm>
#include <cmath>

#include "engine/sprites.hpp"
#include "engine/world.hpp"

namespace game {

namespace {

constexpr double kLadrilho = 70;

}  // namespace

int ladrilhos_de(const engine::Instance& i) {
    return std::max(1, int(std::lround(std::abs(i.image_xscale))));
}

// The copies start at the box's left edge, so that what is drawn is what touches.
void desenhar_ladrilhos(const engine::Instance& i, engine::Canvas& canvas, double y,
                        double yscale) {
    const engine::SpriteRegistry& sprites = i.world().sprites();
    if (!sprites.valid(i.sprite_index)) return;
    const engine::SpriteInfo& s = sprites.get(i.sprite_index);
    const double origem = s.origin_x - s.box.left;
    const double esquerda = i.bbox().left;
    for (int n = 0; n < ladrilhos_de(i); ++n)
        canvas.sprite(i.sprite_index, int(i.image_index), esquerda + origem + kLadrilho * n, y, 1,
                      yscale, i.image_angle, i.image_blend, i.image_alpha);
}

}  // namespace game
