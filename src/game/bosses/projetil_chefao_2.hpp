#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

struct Jogador;

// The second boss's shot: straight along the floor at 12 px a frame until it meets a wall or
// a platform, hurting every player on its way.
struct Projetil_Chefao_2 : engine::Instance {
    double hs = 0, vs = 0;
    double friccao = 0;

    void on_create() override;
    void on_step() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
