/*
 * Works out when steps are due and whether late frames are shown. next_deadline moves the step
 * count on; may_show and should_show then compare the clock with the following step, and only
 * should_show updates the count of unshown frames.
 */
#include "platform/sdl/frame_pacer.hpp"

namespace platform {

std::uint64_t FramePacer::deadline(std::int64_t step) const {
    // Split so that step * ticks never overflows however long the game runs.
    const auto s = std::uint64_t(step), f = std::uint64_t(fps_);
    // At 60 fps and 1000 ticks per second, step 90 is 1000 + 30 * 1000 / 60 = 1500 ticks after the
    // anchor.
    return anchor_ + (s / f) * ticks_per_second_ + (s % f) * ticks_per_second_ / f;
}

void FramePacer::restart(std::uint64_t now, int fps) {
    anchor_ = now;
    step_ = 0;
    fps_ = fps;
}

std::uint64_t FramePacer::next_deadline(std::uint64_t now, int fps) {
    if (fps <= 0) return now;
    if (fps != fps_) restart(now, fps);
    ++step_;
    const std::uint64_t due = deadline(step_);
    const std::uint64_t limit = deadline(step_ + kMaxStepsBehind) - deadline(step_);
    // Testing now > due first keeps the unsigned subtraction from wrapping.
    if (now > due && now - due > limit) {
        restart(now, fps);
        return now;
    }
    return due;
}

bool FramePacer::may_show(std::uint64_t now) const {
    const bool late = fps_ > 0 && now >= deadline(step_ + 1);
    return !late || unshown_ + 1 >= kShowAtLeastEvery;
}

bool FramePacer::should_show(std::uint64_t now) {
    const bool late = fps_ > 0 && now >= deadline(step_ + 1);
    if (late && unshown_ + 1 < kShowAtLeastEvery) {
        ++unshown_;
        return false;
    }
    unshown_ = 0;
    return true;
}

}  // namespace platform
