#pragma once

#include "engine/instance.hpp"

namespace game {

// A character standing or pacing on the main menu, for decoration.
class Jogador_Menu : public engine::Instance {
  public:
    double hs = 0;  // pixels per frame: 0, -5 or 5

    void on_create() override;
    void on_step() override;
    void on_alarm(int timer) override;
};

}  // namespace game
