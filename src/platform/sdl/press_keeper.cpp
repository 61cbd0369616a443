/*
 * Filters each poll's events so that a control's state changes at most once in it. pass() sends
 * the events held back last time and then the new ones through pass_one(), which either emits an
 * event or keeps it for the next poll. What the game believes is down lasts across polls in down_,
 * while the sets in Poll live for a single pass.
 */
#include "platform/sdl/press_keeper.hpp"

#include <algorithm>
#include <optional>

namespace platform {

namespace {

using Kind = engine::InputEvent::Kind;

// Whether the event holds its control down (true) or lets it go (false); nothing for an
// event that only moves or measures.
std::optional<bool> pressing(const engine::InputEvent& e) {
    switch (e.kind) {
        case Kind::KeyDown:
        case Kind::PadButtonDown:
        case Kind::PointerDown:
            return true;
        case Kind::KeyUp:
        case Kind::PadButtonUp:
        case Kind::PointerUp:
            return false;
        default:
            return {};
    }
}

bool is_pad_presence(const engine::InputEvent& e) {
    return e.kind == Kind::PadConnect || e.kind == Kind::PadDisconnect;
}

}  // namespace

PressKeeper::Id PressKeeper::control_of(const engine::InputEvent& e) {
    switch (e.kind) {
        case Kind::KeyDown:
        case Kind::KeyUp:
            return {Control::Key, 0, e.code};
        case Kind::PadButtonDown:
        case Kind::PadButtonUp:
            return {Control::PadButton, e.device, e.code};
        case Kind::PadAxis:
            return {Control::PadAxis, e.device, e.code};
        // Moves share the Id of their pointer's press and release, so a move behind a held-back
        // release waits with it and the order is kept.
        default:
            return {Control::Pointer, e.device, 0};
    }
}

// Keys and pointers are left out because their device number may equal the pad's. Presence events
// are never kept, so by the time one comes, last poll's leftovers have already been through
// pass_one().
void PressKeeper::forget_pad(int device, Poll& poll) {
    auto on_pad = [&](const Id& id) {
        return std::get<0>(id) != Control::Key && std::get<0>(id) != Control::Pointer &&
               std::get<1>(id) == device;
    };
    std::erase_if(poll.kept, [&](const engine::InputEvent& e) { return on_pad(control_of(e)); });
    std::erase_if(poll.changed, on_pad);
    std::erase_if(poll.blocked, on_pad);
    std::erase_if(down_, [&](const auto& entry) { return on_pad(entry.first); });
}

void PressKeeper::pass_one(const engine::InputEvent& e, Poll& poll,
                           std::vector<engine::InputEvent>& out) {
    if (is_pad_presence(e)) {
        // A pad that comes or goes starts afresh: what its buttons did before is moot.
        forget_pad(e.device, poll);
        out.push_back(e);
        return;
    }
    const Id id = control_of(e);
    if (poll.blocked.contains(id)) {
        poll.kept.push_back(e);
        return;
    }
    // A control not seen before counts as up, and a repeat of the known state passes without using
    // up the poll's one change.
    if (auto down = pressing(e); down && down_[id] != *down) {
        // For down, up, down in one poll, the first passes, the second blocks the control and the
        // third waits behind it; the next poll passes the up and keeps the last down.
        if (!poll.changed.insert(id).second) {
            poll.blocked.insert(id);
            poll.kept.push_back(e);
            return;
        }
        down_[id] = *down;
    }
    out.push_back(e);
}

void PressKeeper::pass(const std::vector<engine::InputEvent>& arrived,
                       std::vector<engine::InputEvent>& out) {
    Poll poll;
    const std::vector<engine::InputEvent> earlier = std::move(kept_);
    kept_.clear();
    for (const auto& e : earlier) pass_one(e, poll, out);
    for (const auto& e : arrived) pass_one(e, poll, out);
    kept_ = std::move(poll.kept);
}

}  // namespace platform
