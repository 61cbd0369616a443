#pragma once

#include "game/enemies/inimigo_pai.hpp"

namespace game {

// The patrolling fly: flies through everything at its engine speed, turning every two seconds.
struct Fly : Inimigo_Pai {
    void on_create() override;
    void on_alarm(int timer) override;
};

}  // namespace game
