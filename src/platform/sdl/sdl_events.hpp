#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "engine/input.hpp"
#include "platform/sdl/device_event.hpp"

namespace platform {

// The game controllers SDL has opened for us, by joystick instance.
class Gamepads {
  public:
    Gamepads() = default;
    ~Gamepads();
    Gamepads(const Gamepads&) = delete;
    Gamepads& operator=(const Gamepads&) = delete;

    // Opens the controller at a device index; its joystick instance, or nothing.
    std::optional<SDL_JoystickID> open(int device_index);
    bool close(SDL_JoystickID instance);

  private:
    std::vector<SDL_GameController*> open_;
};

// What an SDL event means to the game, if anything. Controllers are opened and closed here
// as they come and go.
std::optional<DeviceEvent> device_event(const SDL_Event& event, Gamepads& pads);

// The SDL controller button and axis that the game knows as `button` and `axis`.
SDL_GameControllerButton sdl_button(engine::PadButton button);
SDL_GameControllerAxis sdl_axis(engine::PadAxis axis);

// The SDL event of a key going down or up, as the window would get it, for a key event of the
// game's; nothing for other events and for codes no key gives.
std::optional<SDL_Event> typed_key(const engine::InputEvent& key, Uint32 window_id);

// The SDL event of the mouse's left button going down or up, or of the mouse moving, at the
// window pixel that `renderer` shows the pointer event's screen point on, as the window would
// get it; nothing for other events and for fingers other than the first. In a window smaller
// than the screen some screen pixels are shown on no window pixel of their own: the event then
// comes back at the nearest one that is.
std::optional<SDL_Event> moved_mouse(const engine::InputEvent& pointer, SDL_Renderer* renderer,
                                     Uint32 window_id);

}  // namespace platform
