#pragma once

#include "engine/instance.hpp"

namespace game {

// Parallax: the room's background layers 1 and 2 lag behind the camera, the far one more.
struct Fundo : engine::Instance {
    void on_create() override;
    void on_draw(engine::Canvas& canvas) override;
};

}  // namespace game
