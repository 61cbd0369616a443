#pragma once

#include "engine/instance.hpp"
#include "engine/object_type.hpp"

namespace game {

struct Jogador;

// The fire shot the captured character throws: it flies on at the speed it was given through
// everything, trailing flames, hurting every player in its way, for twenty seconds.
struct Projetil_Chefao_4 : engine::Instance {
    static constexpr int kTimerVida = 0;
    static constexpr double kSegundosVida = 20;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void tocar_jogador(Jogador& j);
};

// A shot from (x, y) at `velocidade` toward the player nearest to that point as it stands now;
// it flies straight on from there. Without a player it stays where it is.
Projetil_Chefao_4* Atirar_Fogo(engine::World& w, double x, double y, double velocidade);

}  // namespace game
