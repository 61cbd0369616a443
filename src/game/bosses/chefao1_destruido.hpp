#pragma once

#include "game/bosses/chefe_destruido.hpp"

namespace game {

// The first boss's end. Its burst also sends the camera on along its rail and starts the
// second boss's scene.
struct Chefao1_Destruido : Chefe_Destruido {
    static constexpr double kVelocidadeTrilho = 15;

    void on_destroy() override;
};

}  // namespace game
