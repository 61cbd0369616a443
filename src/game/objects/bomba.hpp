#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

struct Jogador;

// A bomb, one of the enemies that no stomp defeats. A placed bomb hangs until a player crosses
// its watch line (five of its widths ahead of it), then drops, lands and chases that player
// every second, its fuse burning seven seconds; a launcher's bomb rolls on until a wall; a
// bomb over a yellow blocker sinks onto it. Any bomb explodes on a player or a boulder.
struct Bomba : Inimigo_Pai {
    int ativado_por_blocker = 0;
    int atirador = 0;
    int chegou_chao = 0;
    double angulo = 0;
    engine::Color cor = engine::kWhite;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;
    void on_draw(engine::Canvas& canvas) override;

    RegraContato regra() const override { return RegraContato::Impisavel; }
    void bateu_de_lado() override { hs = 0; }

    void tocar_jogador(Jogador& j);
    void tocar_pedra(engine::Instance& pedra);
    void explodir() { destroy(); }

  private:
    bool vigiar();
    void cair_no_blocker();
    void rolar_disparada();
};

}  // namespace game
