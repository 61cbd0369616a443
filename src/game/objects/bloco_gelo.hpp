#pragma once

#include "game/player/criatura.hpp"

namespace game {

// A falling block of ice, solid for players: it shatters where it lands if it falls faster
// than 5 px a frame, else it stays as a block; it pushes down or crushes the players below.
struct Bloco_Gelo : Criatura {
    void on_create() override;
    void on_step() override;
    void on_destroy() override;

  private:
    bool passo_de_queda();
    void empurrar_quem_esta_embaixo();
    void agua();
};

// Makes a falling ice block every `tempo` frames, the first after three seconds.
struct Criador_Gelo : engine::Instance {
    double tempo = 0;
    double tamanhoX = 1, tamanhoY = 1;

    void on_create() override;
    void on_alarm(int timer) override;
};

}  // namespace game
