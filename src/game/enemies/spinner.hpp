#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The spinning saw. Behaviour 0 goes up and down in two-second halves, 1 bounces up and down
// between blockers, 2 bounces left and right between solids. It cannot be stomped and shots
// break on it.
struct Spinner : Inimigo_Pai {
    void on_alarm(int timer) override;
    void on_step() override;
    void bateu_de_lado() override {}
    void pousou() override {}
    RegraContato regra() const override { return RegraContato::Impisavel; }
    bool imune_a_bolas() const override { return true; }

    static constexpr int kTimerVolta = 0;
};

// Keeps the saw's whirr going while `i` is in view.
void Zumbido_Serra(engine::Instance& i);

}  // namespace game
