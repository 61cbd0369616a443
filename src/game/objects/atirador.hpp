#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A cannon: a player holding down against it climbs in, is held inside out of sight, and is
// fired high and far by its own jump button, unhurtable for a second. On a phone a finger on
// the loaded cannon fires it.
struct Atirador : engine::Instance {
    engine::InstanceRef jogador;
    int toque = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;
    void on_pointer(const engine::PointerEvent& e) override;

    Jogador* carregado() const;

  private:
    void disparar(Jogador& j);
    bool alguem_perto() const;
};

}  // namespace game
