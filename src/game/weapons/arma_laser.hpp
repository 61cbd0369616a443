#pragma once

#include "engine/instance.hpp"

namespace game {

// A turret that sweeps a laser sight from side to side below it and fires along the sight,
// for a second, at a player who crosses it while the turret is on screen.
struct Arma_Laser : engine::Instance {
    double angulo = 0;  // the sight points at angulo + 270 degrees: straight down at 0
    int baixando_angulo = 0;
    int laser = 0;
    double numero_laser = 1;
    double tamanho_linha = 400;
    double aumento_i = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;

    // The far end of the sight.
    double fim_x() const;
    double fim_y() const;
};

namespace TimerLaser {
enum : int { Disparo = 0 };
}

}  // namespace game
