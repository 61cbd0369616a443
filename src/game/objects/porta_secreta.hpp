#pragma once

#include <string>

#include "engine/instance.hpp"

namespace game {

// A secret door: up pressed against it opens it and leads to room `destino`. The trip is kept
// in the game state's `porta` (from, to), so that the door on the far side that leads back
// where the players came from receives them in front of itself.
struct Porta_Secreta_0 : engine::Instance {
    std::string destino;

    void on_create() override;
    void on_user(int event) override;
    void on_alarm(int timer) override;
    void on_room_start() override;

  private:
    void receber_jogadores();
};

}  // namespace game
