#pragma once

#include "game/player/criatura.hpp"

namespace game {

// The captured fourth character. It runs off to the right as soon as a player comes near;
// in the opening cutscene it plays its own scene, and in the last Mushroom level the room's
// timeline makes it the centre of a scene that holds the players still at first.
struct Jogador_Levado_Cena : Criatura {
    void on_create() override;
    void on_step() override;

  private:
    void cena_da_sala();
    void fugir_de_perto();
};

}  // namespace game
