#pragma once

#include "engine/instance.hpp"

namespace game {

// The run-long poller of the gamepads: the presence flags it refreshes at the start of
// every frame are what every query of that frame sees.
class Global_GamePad : public engine::Instance {
  public:
    void on_create() override;
    void on_begin_step() override;

  private:
    void ver_gamepads();
};

}  // namespace game
