#pragma once

#include "engine/instance.hpp"

namespace game {

// A sea of lava that waits three seconds, then climbs the room and takes every player it
// overtakes. It stops climbing when the level is over but keeps burning below its surface.
struct Lava_Subindo : engine::Instance {
    static constexpr double kSubida = 3.5;
    static constexpr double kLado = 70;  // one lava picture, across and down
    static constexpr int kFileiras = 20;

    int ativado = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;
};

}  // namespace game
