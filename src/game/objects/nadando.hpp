#pragma once

#include "engine/instance.hpp"

namespace game {

// The water's surface. Creatures find it themselves: one whose top row reaches it goes into
// the water, one whose bottom row rises to it comes out.
struct Nadando : engine::Instance {
    void on_create() override;
    void on_draw(engine::Canvas& canvas) override;
};

}  // namespace game
