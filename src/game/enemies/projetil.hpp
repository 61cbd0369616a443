#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

struct Jogador;

// The bee's sting: aimed once, a frame after it is fired, then straight on at 14 px a frame
// until it leaves the view, nears a solid or has flown ten seconds.
struct Projetil : engine::Instance {
    engine::InstanceRef alvo;
    int comportamento = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
