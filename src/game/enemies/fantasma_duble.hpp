#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// What a ghost leaves where it stopped or fled: still, it hurts like the ghost for a second,
// then fades out in a tenth of a second's steps.
struct Fantasma_Duble : Inimigo_Pai {
    int sumindo = 0;

    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }
};

}  // namespace game
