#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/input.hpp"
#include "platform/sdl/device_event.hpp"
#include "platform/sdl/device_numbers.hpp"
#include "platform/sdl/press_keeper.hpp"

namespace platform {

// Turns what the devices did into the engine's input events: pads and fingers get their
// numbers, the mouse is pointer 0, F11 is kept for the window, a code that two keys give
// (left and right Shift) is held while either is, and taps shorter than a frame are spread
// over two polls.
class InputTranslator {
  public:
    explicit InputTranslator(bool touch_from_mouse)
        : touch_from_mouse_(touch_from_mouse),
          pads_(engine::kMaxPads),
          fingers_(engine::kMaxPointers) {}

    void feed(const DeviceEvent& e);
    // Appends what the game gets this poll.
    void take(std::vector<engine::InputEvent>& out);

    bool quit_requested() const { return quit_; }
    // Whether F11 was pressed since the last call.
    bool take_fullscreen_toggle();

  private:
    void feed_key(const DeviceEvent& e);
    void feed_mouse(const DeviceEvent& e);
    void feed_finger(const DeviceEvent& e);
    void feed_pad(const DeviceEvent& e);
    void pointer(engine::InputEvent::Kind kind, int number, double x, double y);

    bool touch_from_mouse_;
    bool mouse_down_ = false;
    bool quit_ = false;
    bool toggle_fullscreen_ = false;
    std::map<int, std::set<int>> keys_down_;  // by code, the keys holding it
    DeviceNumbers pads_, fingers_;
    std::vector<engine::InputEvent> arrived_;
    PressKeeper keeper_;
};

}  // namespace platform
