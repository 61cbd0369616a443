#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;
struct Inimigo_Pai;

// Lava kills a player whatever power it holds, and takes any enemy that falls in.
struct Lava : engine::Instance {
    void on_create() override;
    void on_draw(engine::Canvas& canvas) override;
    void tocar_jogador(Jogador& j);
    void tocar_inimigo(Inimigo_Pai& inimigo);
};

}  // namespace game
