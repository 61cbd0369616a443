#pragma once

#include <string>

#include "engine/instance.hpp"

namespace game {

// A spawner: every `tempo` seconds one creature of the type named `monstro` comes out at its
// place. Out of the active area around the view its clock stands still.
struct Criador_De_Monstros : engine::Instance {
    double tempo = 3;
    std::string monstro = "Caracol";

    void on_create() override;
    void on_room_start() override;
    void on_alarm(int timer) override;
};

}  // namespace game
