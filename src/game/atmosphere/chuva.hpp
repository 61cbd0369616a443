#pragma once

#include <vector>

#include "engine/instance.hpp"
#include "game/atmosphere/flocos.hpp"

namespace game {

// Falling rain: straight cyan streaks that never blow about.
struct Chuva : engine::Instance {
    int num_total_particulas = 50;
    std::vector<Floco> gotas;

    void on_create() override;
    void on_draw(engine::Canvas& canvas) override;
};

}  // namespace game
