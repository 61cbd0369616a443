#pragma once

#include <cstdint>

namespace platform {

// What the backend reads off one SDL event, already in the game's terms: keys as virtual-key
// codes, pad buttons and axes as the engine's, positions in pixels of the 1920 x 1080 screen.
struct DeviceEvent {
    enum class Kind {
        Quit,
        KeyDown,
        KeyUp,
        MouseDown,
        MouseUp,
        MouseMove,  // the left button only
        FingerDown,
        FingerUp,
        FingerMove,
        PadAdded,
        PadRemoved,
        PadButtonDown,
        PadButtonUp,
        PadAxis,
    };
    Kind kind = Kind::Quit;
    int code = 0;          // virtual-key code, engine::PadButton or engine::PadAxis
    bool repeat = false;   // a held key repeating
    int key_position = 0;  // which key it is (SDL's scancode): both Shift keys give one code
    std::int64_t id = 0;   // the finger, or the pad's joystick instance
    double x = 0, y = 0;   // screen pixels
    double value = 0;      // axis position, -1..1
};

}  // namespace platform
