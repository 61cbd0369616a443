#pragma once

#include "engine/instance.hpp"

namespace game {

// A sweet that holds a runner inside it to 3 px a frame. The first player to touch it calls in
// four biters, which fly at it from the view's edges and eat it.
struct Doce_Lerdeza : engine::Instance {
    int ativado = 0;

    void on_create() override;
    void on_step() override;
    void on_destroy() override;

  private:
    void chamar_mordedores();
};

}  // namespace game
