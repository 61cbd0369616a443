#pragma once

#include "engine/instance.hpp"
#include "game/player/criatura.hpp"

namespace game {

// The second boss's appearance at the end of the first boss's level: once the first boss has
// burst, it holds the players still and drags the captured character off by a beam while the
// camera comes to look, then sends the camera back to the players and goes.
struct Chefao_2_Cena : Criatura {
    // The creatures' movement keeps timer 0 for its one-way platforms; the push takes timer 3.
    static constexpr int kTimerEmpurrar = 3, kTimerVoltarCamera = 1, kTimerDevolverCamera = 2;
    static constexpr double kEmpurrao = 10;
    static constexpr double kVelocidadeTrilho = -15;

    int ativado = 0;
    engine::InstanceRef alvo;

    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;

  private:
    void raio();
};

}  // namespace game
