#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The first boss, a great bat drawn at twice its size. It comes down into the arena while the
// players watch, then patrols at that height for four seconds and dives at a player's feet,
// rising again and letting a fly loose each time it is back up. Three stomps each drop one of
// the level's cherries; the fourth ends it.
struct Chefao_1 : Inimigo_Pai {
    static constexpr int kTimerPatrulha = 0, kTimerMira = 1, kTimerPiscar = 2;

    int vida = 4;
    int cherry = 0;
    double _yinicial = 0;
    double xfinal = 1920, yfinal = 1080;

    void on_create() override;
    void on_step() override;
    void on_end_step() override;
    void on_alarm(int timer) override;
    void on_destroy() override;

    bool imune_a_bolas() const override { return true; }
    bool tocavel() const override { return alarm[kTimerPiscar] == -1; }
    void pisado(Jogador& j) override;

    // The entrance's last moment: the boss stays at the height it has come down to.
    void fim_da_entrada();

  private:
    void patrulhar();
    void mergulhar();
    void piscar();
};

}  // namespace game
