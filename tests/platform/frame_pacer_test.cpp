#include "platform/sdl/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

namespace {

constexpr std::uint64_t kTicks = 1'000'000'000;  // a nanosecond clock, as on Linux
constexpr std::uint64_t kStart = 5'000;

// When the k-th step after the start of a 60-a-second schedule is due.
std::uint64_t due_at(std::uint64_t k) {
    return kStart + k * kTicks / 60;
}

// A loop on a fake clock: each step costs `work` ticks, then the loop waits for the pacer.
struct FakeLoop {
    platform::FramePacer pacer{kTicks};
    std::uint64_t now = kStart;

    std::uint64_t step(std::uint64_t work, int fps = 60) {
        now += work;
        const std::uint64_t due = pacer.next_deadline(now, fps);
        now = std::max(now, due);
        return due;
    }
};

TEST(FramePacer, KeepsExactlyTheRateOverTenThousandSteps) {
    FakeLoop loop;
    std::uint64_t last = loop.step(0);
    for (int i = 1; i <= 10'000; ++i) {
        const std::uint64_t due = loop.step(std::uint64_t(i % 7) * 2'000'000);
        // Each step is a 60th of a second, rounded to the tick, never drifting.
        const std::uint64_t gap = due - last;
        EXPECT_TRUE(gap == kTicks / 60 || gap == kTicks / 60 + 1) << "step " << i;
        last = due;
    }
    EXPECT_EQ(last, due_at(10'001));
}

TEST(FramePacer, CatchesUpAfterASlightlyLateStep) {
    FakeLoop loop;
    EXPECT_EQ(loop.step(0), due_at(1));
    loop.step(5 * kTicks / 120);  // a stutter of two and a half steps
    // The missed step runs at once, then the loop is back on its old schedule.
    const std::uint64_t late_now = loop.now;
    EXPECT_EQ(loop.step(0), due_at(3));
    EXPECT_EQ(loop.now, late_now);
    EXPECT_EQ(loop.step(0), due_at(4));
    EXPECT_EQ(loop.step(0), due_at(5));
}

TEST(FramePacer, StartsANewScheduleWhenFarBehind) {
    FakeLoop loop;
    loop.step(0);
    loop.step(kTicks);  // a whole second lost, say to a dragged window
    const std::uint64_t resumed = loop.now;
    // No burst of sixty steps: the next step is due one period after the resumption.
    EXPECT_EQ(loop.step(0), resumed + kTicks / 60);
    EXPECT_EQ(loop.step(0), resumed + 2 * kTicks / 60);
}

TEST(FramePacer, ARateChangeStartsFromNow) {
    FakeLoop loop;
    loop.step(0);
    loop.step(1'000);
    const std::uint64_t changed = loop.now;
    EXPECT_EQ(loop.step(0, 30), changed + kTicks / 30);
    EXPECT_EQ(loop.step(0, 30), changed + 2 * kTicks / 30);
}

// Showing a frame costs `show` ticks and stepping `work`, as when the display or the card is
// slower than sixty a second; returns how many of `steps` frames were shown.
int run_with_slow_showing(FakeLoop& loop, int steps, std::uint64_t work, std::uint64_t show) {
    int shown = 0;
    for (int i = 0; i < steps; ++i) {
        loop.now += work;
        if (loop.pacer.should_show(loop.now)) {
            loop.now += show;
            ++shown;
        }
        loop.now = std::max(loop.now, loop.pacer.next_deadline(loop.now, 60));
    }
    return shown;
}

TEST(FramePacer, SlowShowingSkipsFramesInsteadOfSlowingTheGame) {
    FakeLoop loop;
    loop.step(0);
    // Each shown frame takes a 50th of a second: the game still takes ten seconds for 600
    // steps, and shows most frames it can.
    const int shown = run_with_slow_showing(loop, 600, 1'000'000, kTicks / 50);
    EXPECT_LE(loop.now, due_at(601) + kTicks / 50);
    EXPECT_GE(shown, 300);
    EXPECT_LT(shown, 600);
}

TEST(FramePacer, FastShowingShowsEveryFrame) {
    FakeLoop loop;
    loop.step(0);
    EXPECT_EQ(run_with_slow_showing(loop, 600, 1'000'000, kTicks / 200), 600);
    EXPECT_EQ(loop.now, due_at(601));
}

TEST(FramePacer, HoweverSlowTheShowingOneFrameInFourIsShown) {
    for (const std::uint64_t show : {kTicks / 50, kTicks / 25, kTicks / 16, kTicks / 5}) {
        FakeLoop loop;
        loop.step(0);
        int longest_unshown = 0, unshown = 0;
        for (int i = 0; i < 200; ++i) {
            loop.now += 1'000'000;
            if (loop.pacer.should_show(loop.now)) {
                loop.now += show;
                unshown = 0;
            } else {
                longest_unshown = std::max(longest_unshown, ++unshown);
            }
            loop.now = std::max(loop.now, loop.pacer.next_deadline(loop.now, 60));
        }
        EXPECT_LT(longest_unshown, platform::FramePacer::kShowAtLeastEvery) << show;
    }
}

TEST(FramePacer, AFrameThatMayNotBeShownIsNeverShownAndMostUnshownOnesAreNotDrawn) {
    struct Case {
        std::uint64_t show;
        bool all_shown;  // quick enough, or so slow that every frame starts a new schedule
    };
    for (const Case c : {Case{kTicks / 200, true}, Case{kTicks / 50, false},
                         Case{kTicks / 25, false}, Case{kTicks / 5, true}}) {
        FakeLoop loop;
        loop.step(0);
        int undrawn = 0, shown = 0;
        for (int i = 0; i < 300; ++i) {
            // A frame is begun after its step's work, as the window's loop polls and steps.
            loop.now += 1'000'000;
            const bool drawn = loop.pacer.may_show(loop.now);
            loop.now += drawn ? 4'000'000 : 0;
            const bool showing = loop.pacer.should_show(loop.now);
            EXPECT_TRUE(drawn || !showing) << c.show << " frame " << i;
            undrawn += !drawn;
            if (showing) {
                loop.now += c.show;
                ++shown;
            }
            loop.now = std::max(loop.now, loop.pacer.next_deadline(loop.now, 60));
        }
        if (c.all_shown) {
            EXPECT_EQ(shown, 300) << c.show;
            EXPECT_EQ(undrawn, 0) << c.show;
        } else {
            EXPECT_GE(shown, 300 / platform::FramePacer::kShowAtLeastEvery) << c.show;
            EXPECT_GT(2 * undrawn, 300 - shown) << c.show;
        }
    }
}

TEST(FramePacer, NoRateMeansNoWait) {
    platform::FramePacer pacer(kTicks);
    EXPECT_EQ(pacer.next_deadline(1234, 0), 1234u);
}

}  // namespace
