#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A blue floor button: pressed by the first player to touch it, and pressed for good.
struct Botao_Azul : engine::Instance {
    void on_create() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
