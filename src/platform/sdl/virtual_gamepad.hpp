#pragma once

#include <cstdint>

#include "engine/input.hpp"

struct _SDL_Joystick;  // SDL's SDL_Joystick

namespace platform {

// A gamepad made in software: SDL's virtual joystick with the standard controller's buttons
// and axes, so that SDL's own game-controller mapping turns it into a controller, as it does a
// pad plugged in by hand. It is plugged in when made and pulled out when destroyed; the window
// backend must exist for as long, since it starts SDL's controller support.
class VirtualGamepad {
  public:
    // Throws std::runtime_error with SDL's reason when SDL cannot make one.
    VirtualGamepad();
    ~VirtualGamepad();
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    // Takes effect at the next poll of the window, as a real pad's change does.
    void press(engine::PadButton button, bool down);
    // `position` from -1 to 1 (triggers from 0 to 1).
    void move(engine::PadAxis axis, double position);

  private:
    _SDL_Joystick* joystick_ = nullptr;
    std::int32_t instance_ = -1;
};

}  // namespace platform
