#pragma once

#include "engine/instance.hpp"

namespace game {

// Decorations: each shows one picture of its sprite, picked at random when it is made.
struct Items_Ambiente : engine::Instance {
    void on_create() override;
};

struct Items_Ambiente_Gelo : Items_Ambiente {};

struct Items_Ambiente_Caverna : Items_Ambiente {};

}  // namespace game
