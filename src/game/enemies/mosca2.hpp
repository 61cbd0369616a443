#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The dashing fly: three seconds straight at where a player within 900 px stood, a second's
// rest, and again.
struct Mosca2 : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
};

}  // namespace game
