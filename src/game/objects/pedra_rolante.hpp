#pragma once

#include "game/player/criatura.hpp"

namespace game {

struct Jogador;

// A boulder that waits until a player comes within 2000 px on its right, hops, and rolls
// after it for good, starting again whenever a wall has stopped it.
struct Pedra_Rolante : Criatura {
    int ativado = 0;
    double imagem_rotacao = 0;

    void on_create() override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
