#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The second boss: it lowers itself on a rope from the top of the view, swings and bobs on
// it, lets go every six seconds to shoot at the middle of the arena from the ground for five,
// and climbs back. A stomp sends it straight back up the rope; the first three leave the
// level's cherries and the fourth ends it.
struct Chefao_2 : Inimigo_Pai {
    int vida = 4;
    int cherry = 0;
    int pendurado = 1;
    double inicialX = 0, inicialY = 0;
    int pra_frente = 1;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    void on_destroy() override;

    bool tocavel() const override;
    void pisado(Jogador& j) override;
    // Its facing follows its side of the view, not the walls it bounces off.
    void bateu_de_lado() override {}

  private:
    void puxar_corda();
    void estender_corda();
    void piscar();
    void atirar();
};

namespace TimerChefao2 {
enum : int { Descida = 0, Balanco = 1, Pendurado = 2, NoChao = 3, Tiro = 4, Piscando = 11 };
}

}  // namespace game
