#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

struct Jogador;

// The piranha: waits a second at its low point, leaps up at 50 px a frame and falls back
// head first. Only the star, a cutscene's hold, a fire ball or freezing gets rid of it.
struct Piranha : Inimigo_Pai {
    double inicialY = 0;
    double alturaPulo = 50;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }
    void tocar_jogador(Jogador& j);
};

}  // namespace game
