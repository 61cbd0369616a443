#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A laser gate of `image_yscale` segments of 70 px: on for two seconds, off for four. While on
// it wrecks airplanes flying into it and hurts players walking into it; it hums while in view.
struct Laser_Porta : engine::Instance {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;
    void tocar_jogador(Jogador& j);

    bool ligada() const;
};

}  // namespace game
