#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A lever: thrown by the first player to touch it, and thrown for good.
struct Alavanca : engine::Instance {
    void on_create() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
