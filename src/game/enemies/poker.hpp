#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// A cactus that waits a second hidden in the ground, rises, waits a second raised and sinks
// again, passing through everything; it cannot be stomped and shots break on it.
struct Poker : Inimigo_Pai {
    double yinicial = 0, yfinal = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }
    bool imune_a_bolas() const override { return true; }

    static constexpr int kTimerSubir = 0, kTimerDescer = 1;
};

}  // namespace game
