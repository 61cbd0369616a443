/*
 * Turns device events into the engine's input events. feed sends each one to the key, mouse,
 * finger or pad handler, which adds at most one event to arrived_; quit and fullscreen requests
 * only set flags. take passes the collected batch through keeper_ to the caller and empties it.
 */
#include "platform/sdl/input_translator.hpp"

#include "engine/keys.hpp"

namespace platform {

namespace {

using Kind = engine::InputEvent::Kind;
using DKind = DeviceEvent::Kind;

// F11, since function key codes are consecutive.
constexpr int kFullscreenKey = engine::key::F1 + 10;

}  // namespace

void InputTranslator::feed(const DeviceEvent& e) {
    switch (e.kind) {
        case DKind::Quit:
            quit_ = true;
            break;
        case DKind::KeyDown:
        case DKind::KeyUp:
            feed_key(e);
            break;
        case DKind::MouseDown:
        case DKind::MouseUp:
        case DKind::MouseMove:
            feed_mouse(e);
            break;
        case DKind::FingerDown:
        case DKind::FingerUp:
        case DKind::FingerMove:
            feed_finger(e);
            break;
        // Takes the five pad kinds; a new kind of device event would land here too unless given
        // its own case.
        default:
            feed_pad(e);
            break;
    }
}

void InputTranslator::feed_key(const DeviceEvent& e) {
    // Repeats say nothing the held state does not already say.
    if (e.repeat || e.code <= 0 || e.code >= engine::key::kCount) return;
    const bool down = e.kind == DKind::KeyDown;
    if (e.code == kFullscreenKey) {
        if (down) toggle_fullscreen_ = true;
        // Neither the press nor the release of this key reaches the game.
        return;
    }
    // Holds the physical keys now down for one code. Left Shift down sends KeyDown, right Shift
    // down and left Shift up send nothing, and right Shift up sends KeyUp.
    std::set<int>& holding = keys_down_[e.code];
    const bool was_held = !holding.empty();
    if (down)
        holding.insert(e.key_position);
    else
        holding.erase(e.key_position);
    // Only a change between no key and some key is reported, which also drops a release whose
    // press was not seen.
    if (was_held == !holding.empty()) return;
    engine::InputEvent out;
    out.kind = down ? Kind::KeyDown : Kind::KeyUp;
    out.code = e.code;
    arrived_.push_back(out);
}

void InputTranslator::pointer(Kind kind, int number, double x, double y) {
    engine::InputEvent out;
    out.kind = kind;
    out.device = number;
    out.x = x;
    out.y = y;
    arrived_.push_back(out);
}

void InputTranslator::feed_mouse(const DeviceEvent& e) {
    switch (e.kind) {
        case DKind::MouseDown:
            mouse_down_ = true;
            pointer(Kind::PointerDown, 0, e.x, e.y);
            break;
        case DKind::MouseUp:
            // A release without a recorded press is dropped, so a PointerUp from the mouse follows
            // a PointerDown.
            if (!mouse_down_) return;
            mouse_down_ = false;
            pointer(Kind::PointerUp, 0, e.x, e.y);
            break;
        default:
            // A finger is only somewhere while it touches the screen.
            if (touch_from_mouse_ && !mouse_down_) return;
            pointer(Kind::PointerMove, 0, e.x, e.y);
            break;
    }
}

void InputTranslator::feed_finger(const DeviceEvent& e) {
    switch (e.kind) {
        case DKind::FingerDown:
            // With every number in use the finger gets none, and its later moves and release are
            // dropped as well.
            if (auto n = fingers_.take(e.id)) pointer(Kind::PointerDown, *n, e.x, e.y);
            break;
        case DKind::FingerUp:
            // release returns the number it frees, so the PointerUp carries the same one as its
            // PointerDown.
            if (auto n = fingers_.release(e.id)) pointer(Kind::PointerUp, *n, e.x, e.y);
            break;
        default:
            if (auto n = fingers_.find(e.id)) pointer(Kind::PointerMove, *n, e.x, e.y);
            break;
    }
}

void InputTranslator::feed_pad(const DeviceEvent& e) {
    engine::InputEvent out;
    out.code = e.code;
    out.value = e.value;
    std::optional<int> number;
    switch (e.kind) {
        case DKind::PadAdded:
            out.kind = Kind::PadConnect;
            // take would return the old number for a known pad, so the find beforehand keeps a
            // repeated PadAdded from reporting a second connection.
            number = pads_.find(e.id) ? std::nullopt : pads_.take(e.id);
            break;
        case DKind::PadRemoved:
            out.kind = Kind::PadDisconnect;
            number = pads_.release(e.id);
            break;
        case DKind::PadButtonDown:
        case DKind::PadButtonUp:
            out.kind = e.kind == DKind::PadButtonDown ? Kind::PadButtonDown : Kind::PadButtonUp;
            number = pads_.find(e.id);
            break;
        default:
            out.kind = Kind::PadAxis;
            number = pads_.find(e.id);
            break;
    }
    // Drops events from pads without a number, such as one that arrived when all were taken.
    if (!number) return;
    out.device = *number;
    arrived_.push_back(out);
}

void InputTranslator::take(std::vector<engine::InputEvent>& out) {
    keeper_.pass(arrived_, out);
    arrived_.clear();
}

bool InputTranslator::take_fullscreen_toggle() {
    // Reading clears the request, so one key press toggles once; several presses between two reads
    // also count as one.
    const bool toggle = toggle_fullscreen_;
    toggle_fullscreen_ = false;
    return toggle;
}

}  // namespace platform
