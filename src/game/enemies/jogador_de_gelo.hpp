#pragma once

#include "engine/object_type.hpp"
#include "engine/world.hpp"

namespace game {

// The ice double: a figure of ice that stands in place, forms a block on its head and throws
// it forward. It is a solid (the block rests on it, players stand on it) and no enemy: it is
// never stomped, burned or frozen.
struct Jogador_De_Gelo : engine::Instance {
    double tempo_criar = 1.5;  // seconds to form a block once its head is empty
    double tempo_jogar = 1.5;  // seconds a formed block rests before the throw
    engine::InstanceRef projetil;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;

    static constexpr int kTimerCriar = 0, kTimerJogar = 1, kTimerPose = 2;

  private:
    bool bloco_na_cabeca();
};

// The thrown block: slides without friction, carries players standing on it, hurts players
// it runs into, falls off ledges and shatters against a wall.
struct Jogador_De_Gelo_Projetil : engine::Instance {
    double hs = 0, vs = 0;

    void on_step() override;
    void on_destroy() override;

  private:
    void deslizar();
    void cair();
    void ferir_quem_encosta();
};

}  // namespace game
