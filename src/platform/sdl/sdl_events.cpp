/*
 * Translates in both directions between SDL's events and the game's own. Incoming events go
 * through device_event, which sends each kind to a small converter and returns nothing for
 * whatever the game has no use for; controller arrivals and departures also open or close the pad
 * in the Gamepads list passed in. Going the other way, typed_key and moved_mouse build SDL events
 * from the game's input events, with pointer positions turned back into window pixels. Buttons and
 * axes are looked up in the same two tables whichever way they go.
 */
#include "platform/sdl/sdl_events.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/input.hpp"
#include "platform/sdl/key_map.hpp"
#include "platform/sdl/logical_screen.hpp"

namespace platform {

namespace {

using Kind = DeviceEvent::Kind;

struct ButtonPair {
    SDL_GameControllerButton sdl;
    engine::PadButton pad;
};

// Searched from either side, by pad_button for the SDL value and by sdl_button for the game's.
// Each value stands once in its column, which makes the two lookups inverses; a repeated one would
// be hidden by the first match.
constexpr ButtonPair kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, engine::PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, engine::PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, engine::PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, engine::PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, engine::PadButton::Back},
    {SDL_CONTROLLER_BUTTON_GUIDE, engine::PadButton::Guide},
    {SDL_CONTROLLER_BUTTON_START, engine::PadButton::Start},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, engine::PadButton::LeftStick},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, engine::PadButton::RightStick},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, engine::PadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, engine::PadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, engine::PadButton::DpUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, engine::PadButton::DpDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, engine::PadButton::DpLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, engine::PadButton::DpRight},
};

struct AxisPair {
    SDL_GameControllerAxis sdl;
    engine::PadAxis pad;
};

constexpr AxisPair kAxes[] = {
    {SDL_CONTROLLER_AXIS_LEFTX, engine::PadAxis::LeftX},
    {SDL_CONTROLLER_AXIS_LEFTY, engine::PadAxis::LeftY},
    {SDL_CONTROLLER_AXIS_RIGHTX, engine::PadAxis::RightX},
    {SDL_CONTROLLER_AXIS_RIGHTY, engine::PadAxis::RightY},
    {SDL_CONTROLLER_AXIS_TRIGGERLEFT, engine::PadAxis::TriggerLeft},
    {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, engine::PadAxis::TriggerRight},
};

std::optional<int> pad_button(Uint8 button) {
    for (const auto& b : kButtons)
        if (b.sdl == button) return int(b.pad);
    return {};
}

std::optional<int> pad_axis(Uint8 axis) {
    for (const auto& a : kAxes)
        if (a.sdl == axis) return int(a.pad);
    return {};
}

// A signed 16-bit value reaches one step further down than up: 32767 gives exactly 1.0, while
// -32768 would give about -1.00003 and is clamped to -1.0.
double axis_position(Sint16 value) {
    return std::clamp(value / 32767.0, -1.0, 1.0);
}

DeviceEvent event(Kind kind) {
    DeviceEvent e;
    e.kind = kind;
    return e;
}

std::optional<DeviceEvent> key_event(const SDL_KeyboardEvent& key) {
    DeviceEvent e = event(key.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp);
    e.code = virtual_key(key.keysym.sym, key.keysym.scancode);
    e.repeat = key.repeat != 0;
    e.key_position = key.keysym.scancode;
    // Code 0 stands for a key with no game code; its press or release goes no further, even though
    // its scancode is known.
    if (e.code == 0) return {};
    return e;
}

// SDL has already mapped mouse positions to the logical screen, letterbox and all.
std::optional<DeviceEvent> mouse_button(const SDL_MouseButtonEvent& button) {
    // SDL also makes up mouse events from touches. Those are dropped because finger() reports the
    // same touch itself, which would otherwise count twice.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) return {};
    DeviceEvent e = event(button.type == SDL_MOUSEBUTTONDOWN ? Kind::MouseDown : Kind::MouseUp);
    e.x = button.x;
    e.y = button.y;
    return e;
}

std::optional<DeviceEvent> mouse_motion(const SDL_MouseMotionEvent& motion) {
    if (motion.which == SDL_TOUCH_MOUSEID) return {};
    DeviceEvent e = event(Kind::MouseMove);
    e.x = motion.x;
    e.y = motion.y;
    return e;
}

// Finger positions come as fractions of the logical screen.
std::optional<DeviceEvent> finger(const SDL_TouchFingerEvent& finger) {
    // The mirror of the check in mouse_button: touches SDL makes up from the mouse are dropped, as
    // the mouse is reported already.
    if (finger.touchId == SDL_MOUSE_TOUCHID) return {};
    const Kind kind = finger.type == SDL_FINGERDOWN ? Kind::FingerDown
                      : finger.type == SDL_FINGERUP ? Kind::FingerUp
                                                    : Kind::FingerMove;
    DeviceEvent e = event(kind);
    e.id = finger.fingerId;
    // On a 1920-wide screen a finger at 0.25 lands on x = 480.
    e.x = finger.x * kScreenWidth;
    e.y = finger.y * kScreenHeight;
    return e;
}

// The window pixel that SDL reads back as `screen` (it takes the letterbox off and divides by
// the scale in floats, truncating), or else the one read back nearest to it.
int window_pixel(double screen, int letterbox, float scale) {
    const int want = int(std::lround(screen));
    // Truncation on the way back can make the floored guess read one too low, so its neighbours
    // are tried as well. With no letterbox and a scale of 1.5, screen 101 gives guess 151, which
    // reads back as 100; 152 reads back as 101 and wins. The trial divides in floats as SDL does,
    // since doubles could truncate to another whole number.
    const int guess = letterbox + int(std::floor(want * double(scale)));
    int best = guess, missed = 1 << 30;
    for (int w = guess - 1; w <= guess + 2; ++w) {
        const int miss = std::abs(int(float(w - letterbox) / scale) - want);
        // Strictly less, so the lower pixel wins a tie: at scale 0.5, screen 101 has no pixel of
        // its own, 50 and 51 read back as 100 and 102, and 50 is kept.
        if (miss < missed) {
            best = w;
            missed = miss;
        }
    }
    return best;
}

}  // namespace

SDL_GameControllerButton sdl_button(engine::PadButton button) {
    for (const auto& b : kButtons)
        if (b.pad == button) return b.sdl;
    return SDL_CONTROLLER_BUTTON_INVALID;
}

SDL_GameControllerAxis sdl_axis(engine::PadAxis axis) {
    for (const auto& a : kAxes)
        if (a.pad == axis) return a.sdl;
    return SDL_CONTROLLER_AXIS_INVALID;
}

Gamepads::~Gamepads() {
    for (auto* pad : open_) SDL_GameControllerClose(pad);
}

// Returns the instance and not the device index: the index serves for opening, while later button,
// axis and removal events name the controller by instance.
std::optional<SDL_JoystickID> Gamepads::open(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) return {};
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL may announce a controller twice; opening it again only adds a reference.
    if (std::find(open_.begin(), open_.end(), pad) != open_.end()) {
        // Gives back the extra reference, so that each pad in open_ holds one and a single close
        // releases it.
        SDL_GameControllerClose(pad);
        return id;
    }
    open_.push_back(pad);
    return id;
}

bool Gamepads::close(SDL_JoystickID instance) {
    for (auto it = open_.begin(); it != open_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) == instance) {
            SDL_GameControllerClose(*it);
            // Erasing invalidates the iterator, so the loop must end here.
            open_.erase(it);
            return true;
        }
    }
    // An instance that is not in the list gives false, and device_event then reports no removal.
    return false;
}

std::optional<SDL_Event> typed_key(const engine::InputEvent& key, Uint32 window_id) {
    using InputKind = engine::InputEvent::Kind;
    if (key.kind != InputKind::KeyDown && key.kind != InputKind::KeyUp) return {};
    const std::optional<SdlKey> k = sdl_key(key.code);
    if (!k) return {};
    const bool down = key.kind == InputKind::KeyDown;
    SDL_Event sdl{};
    sdl.key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    sdl.key.windowID = window_id;
    sdl.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    sdl.key.keysym.scancode = SDL_Scancode(k->scancode);
    sdl.key.keysym.sym = k->keycode;
    return sdl;
}

std::optional<SDL_Event> moved_mouse(const engine::InputEvent& pointer, SDL_Renderer* renderer,
                                     Uint32 window_id) {
    using InputKind = engine::InputEvent::Kind;
    const bool pointer_event = pointer.kind == InputKind::PointerDown ||
                               pointer.kind == InputKind::PointerMove ||
                               pointer.kind == InputKind::PointerUp;
    if (!pointer_event || pointer.device != 0) return {};
    float scale_x = 1, scale_y = 1;
    SDL_RenderGetScale(renderer, &scale_x, &scale_y);
    int letterbox_x = 0, letterbox_y = 0;
    // Logical point (0, 0) lands just inside the letterbox, so its window position is the size of
    // the bars to the left and above.
    SDL_RenderLogicalToWindow(renderer, 0, 0, &letterbox_x, &letterbox_y);
    const int x = window_pixel(pointer.x, letterbox_x, scale_x);
    const int y = window_pixel(pointer.y, letterbox_y, scale_y);
    SDL_Event sdl{};
    if (pointer.kind == InputKind::PointerMove) {
        sdl.motion.type = SDL_MOUSEMOTION;
        sdl.motion.windowID = window_id;
        sdl.motion.x = x;
        sdl.motion.y = y;
        return sdl;
    }
    const bool down = pointer.kind == InputKind::PointerDown;
    sdl.button.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    sdl.button.windowID = window_id;
    sdl.button.button = SDL_BUTTON_LEFT;
    sdl.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    sdl.button.clicks = 1;
    sdl.button.x = x;
    sdl.button.y = y;
    return sdl;
}

std::optional<DeviceEvent> device_event(const SDL_Event& sdl, Gamepads& pads) {
    switch (sdl.type) {
        case SDL_QUIT:
            return event(Kind::Quit);
        case SDL_WINDOWEVENT:
            // Closing the window counts as quitting. SDL may send SDL_QUIT for the same close, so
            // Quit can arrive twice.
            if (sdl.window.event == SDL_WINDOWEVENT_CLOSE) return event(Kind::Quit);
            return {};
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return key_event(sdl.key);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return mouse_button(sdl.button);
        case SDL_MOUSEMOTION:
            return mouse_motion(sdl.motion);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return finger(sdl.tfinger);
        // Here `which` is a device index, unlike in the other controller events, where it is the
        // joystick instance. The event carries the instance that open returned, to match the id of
        // later button and axis events.
        case SDL_CONTROLLERDEVICEADDED: {
            auto id = pads.open(sdl.cdevice.which);
            if (!id) return {};
            DeviceEvent e = event(Kind::PadAdded);
            e.id = *id;
            return e;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            if (!pads.close(sdl.cdevice.which)) return {};
            DeviceEvent e = event(Kind::PadRemoved);
            e.id = sdl.cdevice.which;
            return e;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = pad_button(sdl.cbutton.button);
            if (!button) return {};
            DeviceEvent e = event(sdl.type == SDL_CONTROLLERBUTTONDOWN ? Kind::PadButtonDown
                                                                       : Kind::PadButtonUp);
            e.id = sdl.cbutton.which;
            e.code = *button;
            return e;
        }
        case SDL_CONTROLLERAXISMOTION: {
            auto axis = pad_axis(sdl.caxis.axis);
            if (!axis) return {};
            DeviceEvent e = event(Kind::PadAxis);
            e.id = sdl.caxis.which;
            e.code = *axis;
            e.value = axis_position(sdl.caxis.value);
            return e;
        }
        default:
            return {};
    }
}

}  // namespace platform
