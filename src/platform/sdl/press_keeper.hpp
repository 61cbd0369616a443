#pragma once

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/input.hpp"

namespace platform {

// Lets each key, pad button and pointer change at most once between two frames: a change
// that would undo one the game has not seen yet (a tap that goes down and up between two
// frames) waits for the next poll, with everything after it on the same control, so the
// game reads it as pressed in one frame and released in the next.
class PressKeeper {
  public:
    // Appends to `out` what the game gets now: the events kept back last time, then those
    // that just arrived, minus those kept back for the next poll.
    void pass(const std::vector<engine::InputEvent>& arrived, std::vector<engine::InputEvent>& out);
    bool keeping() const { return !kept_.empty(); }

  private:
    enum class Control { Key, PadButton, PadAxis, Pointer };
    using Id = std::tuple<Control, int, int>;  // control, device, code

    struct Poll {
        std::set<Id> changed, blocked;
        std::vector<engine::InputEvent> kept;
    };

    static Id control_of(const engine::InputEvent& e);
    void forget_pad(int device, Poll& poll);
    void pass_one(const engine::InputEvent& e, Poll& poll, std::vector<engine::InputEvent>& out);

    std::map<Id, bool> down_;  // as the game has been told
    std::vector<engine::InputEvent> kept_;
};

}  // namespace platform
