/*
 * Turns a stream of input events into two snapshots, this frame's and the previous one's, and
 * finds presses and releases by comparing them. A frame runs in a fixed order: begin_frame() sets
 * the old state aside, apply() edits the current one, then the queries read both. A key counts as
 * held through the keyboard, a simulated press or a pointer inside a virtual key. Events with a
 * code or device number out of range are ignored.
 */
#include "engine/input.hpp"

#include <algorithm>

namespace engine {

namespace {

bool valid_key(int key) {
    return key >= 0 && key < key::kCount;
}
bool valid_pad(int pad) {
    return pad >= 0 && pad < kMaxPads;
}

}  // namespace

void Input::begin_frame() {
    // A copy, not a reset: a key without an event this frame stays held. Until new events arrive
    // both snapshots are equal, so nothing reads as pressed or released.
    before_ = now_;
}

void Input::apply(const InputEvent& e) {
    using K = InputEvent::Kind;
    switch (e.kind) {
        case K::KeyDown:
        case K::KeyUp:
            if (valid_key(e.code)) now_.keys[e.code] = e.kind == K::KeyDown;
            break;
        case K::PadConnect:
        case K::PadDisconnect:
            if (valid_pad(e.device)) {
                // Both events wipe the pad, so a button held when the pad disconnects reads as
                // released in that frame and its axes return to 0.
                now_.pads[e.device] = PadState{};
                now_.pads[e.device].connected = e.kind == K::PadConnect;
            }
            break;
        case K::PadButtonDown:
        case K::PadButtonUp:
            if (valid_pad(e.device) && e.code >= 0 && e.code < int(PadButton::Count))
                now_.pads[e.device].buttons[e.code] = e.kind == K::PadButtonDown;
            break;
        case K::PadAxis:
            if (valid_pad(e.device) && e.code >= 0 && e.code < int(PadAxis::Count))
                now_.pads[e.device].axes[e.code] = std::clamp(e.value, -1.0, 1.0);
            break;
        case K::PointerDown:
        case K::PointerMove:
        case K::PointerUp:
            if (e.device >= 0 && e.device < kMaxPointers) {
                auto& p = now_.pointers[e.device];
                p.x = e.x;
                p.y = e.y;
                if (e.kind != K::PointerMove) p.down = e.kind == K::PointerDown;
            }
            break;
    }
}

// The pointers come from the snapshot asked about, but the areas are the current ones. A virtual
// key added under a finger that was already down last frame therefore reads as held, not as
// pressed.
bool Input::virtual_key_held(int key, const std::array<PointerState, kMaxPointers>& p) const {
    for (const auto& v : virtual_keys_) {
        if (v.key != key) continue;
        for (const auto& ptr : p)
            if (ptr.down && v.area.contains(ptr.x, ptr.y)) return true;
    }
    return false;
}

bool Input::effective_key(const Snapshot& s, int key) const {
    if (!valid_key(key)) return false;
    return s.keys[key] || s.simulated[key] || virtual_key_held(key, s.pointers);
}

bool Input::key_held(int key) const {
    return effective_key(now_, key);
}
bool Input::key_pressed(int key) const {
    // Compares the combined state of all sources: pressing a real key while its simulated press is
    // already held gives no second press.
    return effective_key(now_, key) && !effective_key(before_, key);
}
bool Input::key_released(int key) const {
    return !effective_key(now_, key) && effective_key(before_, key);
}
bool Input::any_key_held() const {
    for (int k = 1; k < key::kCount; ++k)
        if (key_held(k)) return true;
    return false;
}

void Input::simulate_key_press(int key) {
    if (valid_key(key)) now_.simulated[key] = true;
}
void Input::simulate_key_release(int key) {
    if (valid_key(key)) now_.simulated[key] = false;
}
void Input::release_all_simulated() {
    now_.simulated.fill(false);
}

int Input::add_virtual_key(const Rect& screen_area, int key) {
    virtual_keys_.push_back({next_virtual_id_, screen_area, key});
    // Ids count up and are not reused, so a stale id cannot remove a newer virtual key.
    return next_virtual_id_++;
}
void Input::remove_virtual_key(int id) {
    std::erase_if(virtual_keys_, [id](const VirtualKey& v) { return v.id == id; });
}
void Input::remove_all_virtual_keys() {
    virtual_keys_.clear();
}

bool Input::pad_connected(int pad) const {
    return valid_pad(pad) && now_.pads[pad].connected;
}
bool Input::pad_held(int pad, PadButton b) const {
    return valid_pad(pad) && now_.pads[pad].buttons[int(b)];
}
bool Input::pad_pressed(int pad, PadButton b) const {
    return valid_pad(pad) && now_.pads[pad].buttons[int(b)] && !before_.pads[pad].buttons[int(b)];
}
bool Input::pad_released(int pad, PadButton b) const {
    return valid_pad(pad) && !now_.pads[pad].buttons[int(b)] && before_.pads[pad].buttons[int(b)];
}
double Input::pad_axis(int pad, PadAxis a) const {
    return valid_pad(pad) ? now_.pads[pad].axes[int(a)] : 0;
}
double Input::pad_axis_previous(int pad, PadAxis a) const {
    return valid_pad(pad) ? before_.pads[pad].axes[int(a)] : 0;
}

bool Input::pointer_pressed(int n) const {
    return n >= 0 && n < kMaxPointers && now_.pointers[n].down && !before_.pointers[n].down;
}
bool Input::pointer_released(int n) const {
    return n >= 0 && n < kMaxPointers && !now_.pointers[n].down && before_.pointers[n].down;
}

}  // namespace engine
