#pragma once

#include "game/player/criatura.hpp"

namespace game {

// The first hero of the opening scene, who also directs it: its timeline brings the boss in
// and ends the scene, any player or a touch skips it, and it shows the skip hint, which fades
// out once `draw` falls below 1.
struct Jogador_Cena0 : Criatura {
    double draw = 7;

    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;
    void on_pointer(const engine::PointerEvent& e) override;
    void on_draw(engine::Canvas& canvas) override;

    // Starts the fade-out to the level-entry screen; starting it again changes nothing.
    void encerrar_cena();
};

}  // namespace game
