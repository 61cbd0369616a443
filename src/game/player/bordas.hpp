#pragma once

#include <utility>

#include "engine/instance.hpp"
#include "engine/world.hpp"

namespace game {

// The edges of a collision box as the pixels they include: `direita` and `base` are the last
// column and row inside the box, so "one pixel below the bottom edge" is `base + 1`.
struct Bordas {
    double esquerda, topo, direita, base;
};

inline Bordas bordas(const engine::Instance& i) {
    engine::Box b = i.bbox();
    return {b.left, b.top, b.right - 1, b.bottom - 1};
}

// Collision with the pixels from (x1, y1) to (x2, y2), both corners included.
inline engine::Instance* pixels(engine::World& w, double x1, double y1, double x2, double y2,
                                const engine::ObjectType& type,
                                const engine::Instance* except = nullptr) {
    if (x2 < x1) std::swap(x1, x2);
    if (y2 < y1) std::swap(y1, y2);
    return w.collision_rect(x1, y1, x2 + 1, y2 + 1, type, except);
}

}  // namespace game
