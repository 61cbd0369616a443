#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The bat: hangs asleep until a player comes into the great circle it watches below it, then
// hunts that player, re-aiming every second, through everything.
struct Morcego : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
};

}  // namespace game
