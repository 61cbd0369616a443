#pragma once

#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

// A pipe that lets out a goo ball every `tempo` seconds while it is in view, upward or, turned
// over (vertical scale -1), downward; out of view it keeps its clock.
struct Criador_Gosma_Rolante : engine::Instance {
    double tempo = 1;
    double velocidade = 4;
    int comportamento = 0;

    void on_create() override;
    void on_alarm(int timer) override;
};

}  // namespace game
