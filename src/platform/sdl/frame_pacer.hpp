#pragma once

#include <cstdint>

namespace platform {

// The arithmetic of a fixed-rate loop on a monotonic clock counted in ticks. Deadlines are
// absolute (the k-th step is due at anchor + k / fps seconds), so rounding never accumulates;
// a loop that falls too far behind starts a new schedule instead of rushing to catch up.
// When showing a frame costs more than a step's time (a slow card, a display slower than
// sixty), frames go unshown until the steps are back on time, so the game keeps its speed.
class FramePacer {
  public:
    // How many steps late the loop may fall before the schedule is started again.
    static constexpr std::int64_t kMaxStepsBehind = 4;
    // However late the loop runs, at least one frame in this many is shown.
    static constexpr int kShowAtLeastEvery = 4;

    explicit FramePacer(std::uint64_t ticks_per_second) : ticks_per_second_(ticks_per_second) {}

    // The tick at which the next step is due, given the clock now; at or before `now` means
    // at once. A change of rate starts a new schedule.
    std::uint64_t next_deadline(std::uint64_t now, int fps);

    // Whether the frame just stepped should be shown: not when the next step is already due,
    // unless the last few frames all went unshown.
    bool should_show(std::uint64_t now);
    // Whether a frame begun now may still be shown. When not, should_show will say no to it
    // at any later time, so it need not be drawn at all.
    bool may_show(std::uint64_t now) const;

    std::uint64_t ticks_per_second() const { return ticks_per_second_; }

  private:
    std::uint64_t deadline(std::int64_t step) const;
    void restart(std::uint64_t now, int fps);

    std::uint64_t ticks_per_second_;
    std::uint64_t anchor_ = 0;
    std::int64_t step_ = 0;
    int fps_ = 0;
    int unshown_ = 0;
};

}  // namespace platform
