#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// One of a level's three cherries. Found in an earlier play it shows faded, and can still be
// taken; however it goes, it counts as found in this play.
struct Cherry : engine::Instance {
    int numero = 0;
    int aumentando_angulo = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;
    void tocar_jogador(Jogador& j);
};

}  // namespace game
