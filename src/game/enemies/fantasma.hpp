#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The ghost: lunges at a player within 700 px for half a second to two seconds, leaving an
// afterimage each time it stops; a torch within 90 px drives it away for good.
struct Fantasma : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
    RegraContato regra() const override { return RegraContato::Impisavel; }

  private:
    void deixar_duble(int quadro);
};

}  // namespace game
