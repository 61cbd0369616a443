#pragma once

#include "game/bosses/chefe_destruido.hpp"

namespace game {

// The third boss's end. At its burst the camera goes back to the players.
struct Chefao3_Destruido : Chefe_Destruido {
    void on_destroy() override;
};

}  // namespace game
