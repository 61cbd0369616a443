#pragma once

#include "engine/instance.hpp"

namespace game {

// A bouncy mushroom: a player coming down onto its cap faster than a walk is thrown high; the
// cap stays pressed a quarter second.
struct Cogumelo_Pulador : engine::Instance {
    void on_create() override;
    void on_alarm(int timer) override;
    void on_step() override;
};

}  // namespace game
