#pragma once

#include "engine/instance.hpp"

namespace game {

// The place a vanished tile left, where nobody stands; the tile comes back four seconds later.
struct Chao_Destruido2 : engine::Instance {
    int numero = 0;
    double tempo_cair = 0;

    void on_create() override;
    void on_alarm(int timer) override;
};

}  // namespace game
