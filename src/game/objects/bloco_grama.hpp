#pragma once

#include "game/player/criatura.hpp"

namespace game {

struct Jogador;

// A block of earth that wakes when a player passes under it, drops, and hurts whatever its
// state; only the star or a cutscene's hold gets the better of it.
struct Bloco_Grama : Criatura {
    int ativado = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void tocar_jogador(Jogador& j);

  private:
    void vigiar();
    void cair();
    bool caindo_ = false;  // showed the falling frame in the last frame
};

}  // namespace game
