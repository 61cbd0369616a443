/*
 * Checks how platform::PressKeeper spreads quick input over frames, so that a press and its
 * release arriving together are both seen. One call of pass stands for one frame: the first change
 * of a control goes through, and an opposite change after it stays in the keeper until a later
 * pass. What is held back lives in the keeper, so each test uses one keeper for all its polls and
 * compares the exact events in order.
 */
#include "platform/sdl/press_keeper.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;

InputEvent key(Kind kind, int code) {
    InputEvent e;
    e.kind = kind;
    e.code = code;
    return e;
}

InputEvent pointer(Kind kind, int n, double x, double y) {
    InputEvent e;
    e.kind = kind;
    e.device = n;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent pad(Kind kind, int device, int code = 0) {
    InputEvent e;
    e.kind = kind;
    e.device = device;
    e.code = code;
    return e;
}

// An empty list of arrivals still matters: it is a frame without new input, in which held back
// events get their turn.
std::vector<InputEvent> poll(platform::PressKeeper& keeper, std::vector<InputEvent> arrived) {
    std::vector<InputEvent> out;
    keeper.pass(arrived, out);
    return out;
}

TEST(PressKeeper, ATapBetweenTwoFramesIsSeenDownThenUp) {
    platform::PressKeeper keeper;
    EXPECT_EQ(poll(keeper, {key(Kind::KeyDown, 32), key(Kind::KeyUp, 32)}),
              (std::vector{key(Kind::KeyDown, 32)}));
    EXPECT_TRUE(keeper.keeping());
    EXPECT_EQ(poll(keeper, {}), (std::vector{key(Kind::KeyUp, 32)}));
    EXPECT_FALSE(keeper.keeping());
}

TEST(PressKeeper, ThePlayerFeelsTheInputThroughTheEngine) {
    platform::PressKeeper keeper;
    engine::Input input;
    input.begin_frame();
    for (const auto& e : poll(keeper, {key(Kind::KeyDown, 65), key(Kind::KeyUp, 65)}))
        input.apply(e);
    EXPECT_TRUE(input.key_pressed(65));
    input.begin_frame();
    for (const auto& e : poll(keeper, {})) input.apply(e);
    EXPECT_TRUE(input.key_released(65));
}

TEST(PressKeeper, OtherControlsAreNotHeldBack) {
    platform::PressKeeper keeper;
    // The release of 37 waits, yet the press of 39 that arrived after it overtakes it, because
    // order is kept for each control and not across them.
    EXPECT_EQ(poll(keeper, {key(Kind::KeyDown, 37), key(Kind::KeyUp, 37), key(Kind::KeyDown, 39)}),
              (std::vector{key(Kind::KeyDown, 37), key(Kind::KeyDown, 39)}));
}

TEST(PressKeeper, WhatFollowsAHeldBackEventOnTheSameControlWaitsToo) {
    platform::PressKeeper keeper;
    const auto down = pointer(Kind::PointerDown, 0, 10, 10);
    const auto up = pointer(Kind::PointerUp, 0, 12, 10);
    const auto move = pointer(Kind::PointerMove, 0, 50, 50);
    const auto again = pointer(Kind::PointerDown, 0, 60, 60);
    // Pointer 0 may change once a frame. The first frame spends that on down, so up waits and the
    // move queues behind it, or the pointer would jump before it lifts. In the second frame up and
    // move pass, but again would be another change and waits for the third.
    EXPECT_EQ(poll(keeper, {down, up, move, again}), (std::vector{down}));
    EXPECT_EQ(poll(keeper, {}), (std::vector{up, move}));
    EXPECT_EQ(poll(keeper, {}), (std::vector{again}));
    EXPECT_EQ(poll(keeper, {}), (std::vector<InputEvent>{}));
}

TEST(PressKeeper, AReleaseAndPressBetweenFramesIsNotLostEither) {
    platform::PressKeeper keeper;
    // This press gets a frame of its own, so the key is already down when the release and the new
    // press arrive together.
    poll(keeper, {key(Kind::KeyDown, 17)});
    EXPECT_EQ(poll(keeper, {key(Kind::KeyUp, 17), key(Kind::KeyDown, 17)}),
              (std::vector{key(Kind::KeyUp, 17)}));
    EXPECT_EQ(poll(keeper, {}), (std::vector{key(Kind::KeyDown, 17)}));
}

TEST(PressKeeper, MovesAndRepeatsPassAtOnce) {
    platform::PressKeeper keeper;
    const auto down = pointer(Kind::PointerDown, 1, 0, 0);
    const auto m1 = pointer(Kind::PointerMove, 1, 5, 0);
    const auto m2 = pointer(Kind::PointerMove, 1, 9, 0);
    EXPECT_EQ(poll(keeper, {down, m1, m2, key(Kind::KeyDown, 40), key(Kind::KeyDown, 40)}),
              (std::vector{down, m1, m2, key(Kind::KeyDown, 40), key(Kind::KeyDown, 40)}));
}

TEST(PressKeeper, APadThatGoesAwayTakesItsHeldBackButtonsWithIt) {
    platform::PressKeeper keeper;
    const auto a_down = pad(Kind::PadButtonDown, 0, 0);
    const auto a_up = pad(Kind::PadButtonUp, 0, 0);
    const auto gone = pad(Kind::PadDisconnect, 0);
    // The disconnect does not queue behind the held back release of button 0 but passes at once
    // and discards it. The empty poll below shows that the release does not turn up later.
    EXPECT_EQ(poll(keeper, {a_down, a_up, gone}), (std::vector{a_down, gone}));
    EXPECT_EQ(poll(keeper, {}), (std::vector<InputEvent>{}));
    // A new pad in that place starts with its buttons up.
    const auto back = pad(Kind::PadConnect, 0);
    EXPECT_EQ(poll(keeper, {back, a_down, a_up}), (std::vector{back, a_down}));
}

}  // namespace
