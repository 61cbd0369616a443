#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

struct Jogador;

// The spider's web: homes on its player at 7 px a frame, turning toward it every half second,
// through everything, for seven seconds.
struct Projetil_Aranha : engine::Instance {
    engine::InstanceRef alvo;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
