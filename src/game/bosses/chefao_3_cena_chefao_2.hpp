#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

// The third boss's first appearance, on the way out of the second boss's level: as soon as
// it is in view it takes the camera and holds the players still, hops, vanishes, turns up by
// the captured character and walks off with it, out of the level.
struct Chefao_3_Cena_Chefao_2 : engine::Instance {
    double hs = 0, vs = 0;
    int pulo = 0;
    double friccao = 0;

    void on_create() override;
    void on_step() override;

    // The portal sound and a puff of dark rings at (px, py): how it comes and goes.
    void sumir_em_fumaca(double px, double py);

  private:
    void mover();
};

}  // namespace game
