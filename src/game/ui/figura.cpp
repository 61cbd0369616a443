/*
 * Measures an instance's current sprite and tests points against it. The helpers share one lookup,
 * and an instance without a valid sprite measures 0, so no point lies in it.
 */
#include "game/ui/figura.hpp"

#include "engine/world.hpp"

namespace game {

namespace {

const engine::SpriteInfo* figura(const engine::Instance& inst) {
    const engine::SpriteRegistry& sprites = inst.world().sprites();
    return sprites.valid(inst.sprite_index) ? &sprites.get(inst.sprite_index) : nullptr;
}

}  // namespace

double largura_figura(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->width : 0;
}

double altura_figura(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->height : 0;
}

double origem_x(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->origin_x : 0;
}

double origem_y(const engine::Instance& inst) {
    const engine::SpriteInfo* s = figura(inst);
    return s ? s->origin_y : 0;
}

// The left and top edges count as inside, the right and bottom ones don't: 100 wide at x 200
// covers 150 up to, but not including, 250. Buttons that touch therefore never both claim a point.
bool na_figura(const engine::Instance& inst, double px, double py) {
    const double w = largura_figura(inst), h = altura_figura(inst);
    return px >= inst.x - w / 2 && px < inst.x + w / 2 && py >= inst.y - h / 2 &&
           py < inst.y + h / 2;
}

}  // namespace game
