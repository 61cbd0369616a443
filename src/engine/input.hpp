#pragma once

#include <array>
#include <vector>

#include "engine/keys.hpp"
#include "engine/types.hpp"

namespace engine {

// Gamepad buttons and axes, in the game-controller order of most platforms.
enum class PadButton {
    A,
    B,
    X,
    Y,
    Back,
    Guide,
    Start,
    LeftStick,
    RightStick,
    LeftShoulder,
    RightShoulder,
    DpUp,
    DpDown,
    DpLeft,
    DpRight,
    Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, TriggerLeft, TriggerRight, Count };

inline constexpr int kMaxPads = 8;
inline constexpr int kMaxPointers = 5;  // the mouse, or up to five fingers

struct InputEvent {
    enum class Kind {
        KeyDown,
        KeyUp,
        PadConnect,
        PadDisconnect,
        PadButtonDown,
        PadButtonUp,
        PadAxis,
        PointerDown,
        PointerMove,
        PointerUp,
    };
    Kind kind = Kind::KeyDown;
    int code = 0;         // key code, PadButton or PadAxis
    int device = 0;       // gamepad number or pointer number
    double value = 0;     // axis position, -1..1
    double x = 0, y = 0;  // pointer position in pixels of the 1920 x 1080 screen

    friend bool operator==(const InputEvent&, const InputEvent&) = default;
};

struct PadState {
    bool connected = false;
    std::array<bool, int(PadButton::Count)> buttons{};
    std::array<double, int(PadAxis::Count)> axes{};
};

struct PointerState {
    bool down = false;
    double x = 0, y = 0;  // screen pixels
};

// What every device reads as in one frame. The backend, an input script or a replay feeds
// it events before the frame runs; pressed and released compare with the previous frame.
class Input {
  public:
    // Starts a new frame: this frame's events are applied after this call.
    void begin_frame();
    void apply(const InputEvent& e);

    bool key_held(int key) const;
    bool key_pressed(int key) const;
    bool key_released(int key) const;
    bool any_key_held() const;

    // Simulated presses hold a key as if pressed until released, whatever the keyboard does.
    void simulate_key_press(int key);
    void simulate_key_release(int key);
    void release_all_simulated();

    // An on-screen virtual key holds its key while any pointer is down inside its rectangle.
    int add_virtual_key(const Rect& screen_area, int key);  // returns an id from 1
    void remove_virtual_key(int id);
    void remove_all_virtual_keys();

    bool pad_connected(int pad) const;
    bool pad_held(int pad, PadButton b) const;
    bool pad_pressed(int pad, PadButton b) const;
    bool pad_released(int pad, PadButton b) const;
    double pad_axis(int pad, PadAxis a) const;
    double pad_axis_previous(int pad, PadAxis a) const;  // as it was in the previous frame

    const PointerState& pointer(int n = 0) const { return now_.pointers.at(n); }
    bool pointer_pressed(int n = 0) const;
    bool pointer_released(int n = 0) const;

  private:
    struct VirtualKey {
        int id;
        Rect area;
        int key;
    };
    struct Snapshot {
        std::array<bool, key::kCount> keys{};
        std::array<bool, key::kCount> simulated{};
        std::array<PadState, kMaxPads> pads{};
        std::array<PointerState, kMaxPointers> pointers{};
    };
    bool effective_key(const Snapshot& s, int key) const;
    bool virtual_key_held(int key, const std::array<PointerState, kMaxPointers>& p) const;

    Snapshot now_, before_;
    std::vector<VirtualKey> virtual_keys_;
    int next_virtual_id_ = 1;
};

}  // namespace engine
