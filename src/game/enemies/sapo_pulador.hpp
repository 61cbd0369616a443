#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The frog: rests until a player stands on its line of sight, 200 px ahead and 100 px up,
// then leaps at it; in water it swims on as a swimming frog of its size.
struct Sapo_Pulador : Inimigo_Pai {
    void on_create() override;
    void on_step() override;
    void pousou() override;

  private:
    bool no_chao() const;
    void mergulhar();
};

}  // namespace game
