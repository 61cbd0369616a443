#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A floor switch pressed by a player landing on it: a second later every floor tile of its
// group starts to vanish.
struct Botao_Destruidor_Chao : engine::Instance {
    int numero = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
