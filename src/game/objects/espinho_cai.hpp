#pragma once

#include "engine/instance.hpp"

namespace game {

struct Jogador;

// A hanging spike: a player passing under it sets it shaking for two seconds, then it falls
// through everything, faster and faster, and breaks on the first player it reaches.
struct Espinho_Cai : engine::Instance {
    int ativado = 0;
    double vs = 0;
    double _x = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_draw(engine::Canvas& canvas) override;
    void tocar_jogador(Jogador& j);

  private:
    void vigiar();
    void cair();
    bool cair_um_pixel();
};

}  // namespace game
