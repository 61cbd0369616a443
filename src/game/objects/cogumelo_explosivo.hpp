#pragma once

#include "engine/instance.hpp"

namespace game {

// An explosive mushroom: in view it swells, waits half a second and bursts into a blast that
// grows 3.5 px a frame for a second, hurting the players it reaches; then it shrinks back and
// charges again `tempo` seconds after its last charge.
struct Cogumelo_Explosivo : engine::Instance {
    int ativado = 0;
    double alcance = 5;  // the blast's radius
    double tempo = 3;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

    bool explodindo() const;
    // The blast's centre, over the cap.
    double centro_y() const;
};

}  // namespace game
