#pragma once

#include "engine/instance.hpp"

namespace game {

// A floor tile of group `numero` that its switch makes vanish: when its countdown ends it leaves
// an empty place and starts the countdown of every tile touching it, whatever their group.
struct Chao_Destruido : engine::Instance {
    int numero = 0;
    double tempo_cair = 0;

    void on_create() override;
    void on_alarm(int timer) override;

    // Starts the countdown to vanish unless it is already counting or has just come back.
    void comecar_a_cair();
};

}  // namespace game
