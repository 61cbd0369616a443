/*
 * Feeds made-up device events to platform::InputTranslator and checks the engine events that come
 * out. Events go in through feed and wait until take hands them over, one take standing for one
 * frame of the game; a few are put off to a later take so that the game can see both halves of a
 * quick change. Closing the window and the fullscreen key are read through calls of their own. The
 * constructor's flag makes the mouse act as a finger.
 */
#include "platform/sdl/input_translator.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::InputEvent;
using Kind = InputEvent::Kind;
using DKind = platform::DeviceEvent::Kind;

// The code is a key, button or axis depending on the kind, and the id names a finger or a pad.
// Fields without a parameter here, such as repeat, value and key_position, are set by the tests
// that need them.
platform::DeviceEvent device(DKind kind, int code = 0, std::int64_t id = 0, double x = 0,
                             double y = 0) {
    platform::DeviceEvent e;
    e.kind = kind;
    e.code = code;
    e.id = id;
    e.x = x;
    e.y = y;
    return e;
}

// The vector starts empty, so a test sees just what this one take released and nothing from the
// take before.
std::vector<InputEvent> take(platform::InputTranslator& t) {
    std::vector<InputEvent> out;
    t.take(out);
    return out;
}

TEST(InputTranslator, KeysPassWithTheirCodesAndRepeatsAreDropped) {
    platform::InputTranslator t(false);
    t.feed(device(DKind::KeyDown, 65));
    auto repeat = device(DKind::KeyDown, 65);
    repeat.repeat = true;
    t.feed(repeat);
    const auto events = take(t);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::KeyDown);
    EXPECT_EQ(events[0].code, 65);
}

// The position tells apart two physical keys that share one code, which the code alone cannot do.
platform::DeviceEvent key_at(DKind kind, int code, int position) {
    auto e = device(kind, code);
    e.key_position = position;
    return e;
}

TEST(InputTranslator, ACodeTwoKeysGiveIsHeldWhileEitherIs) {
    constexpr int kLeftShift = 225, kRightShift = 229;
    platform::InputTranslator t(false);
    t.feed(key_at(DKind::KeyDown, 16, kLeftShift));
    t.feed(key_at(DKind::KeyDown, 16, kRightShift));
    // Two presses went in, but code 16 was already down after the first, so the second key adds no
    // event. The same holds on the way up: the left key's release gives nothing while the right
    // one is still down.
    auto events = take(t);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::KeyDown);
    t.feed(key_at(DKind::KeyUp, 16, kLeftShift));
    EXPECT_TRUE(take(t).empty());
    t.feed(key_at(DKind::KeyUp, 16, kRightShift));
    events = take(t);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::KeyUp);
}

TEST(InputTranslator, F11IsKeptForTheWindow) {
    platform::InputTranslator t(false);
    t.feed(device(DKind::KeyDown, 122));
    t.feed(device(DKind::KeyUp, 122));
    EXPECT_TRUE(take(t).empty());
    // Asking clears the request, so one press of F11 toggles the window once even if the game asks
    // again.
    EXPECT_TRUE(t.take_fullscreen_toggle());
    EXPECT_FALSE(t.take_fullscreen_toggle());
}

TEST(InputTranslator, TheMouseIsPointerZeroAndHoversAsAMouse) {
    platform::InputTranslator t(false);
    t.feed(device(DKind::MouseMove, 0, 0, 100, 200));
    t.feed(device(DKind::MouseDown, 0, 0, 110, 210));
    const auto events = take(t);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PointerMove);
    EXPECT_EQ(events[0].x, 100);
    EXPECT_EQ(events[1].kind, Kind::PointerDown);
    EXPECT_EQ(events[1].device, 0);
    EXPECT_EQ(events[1].y, 210);
}

TEST(InputTranslator, AsAFingerTheMouseIsOnlySomewhereWhilePressed) {
    platform::InputTranslator t(true);
    t.feed(device(DKind::MouseMove, 0, 0, 100, 200));
    t.feed(device(DKind::MouseDown, 0, 0, 110, 210));
    t.feed(device(DKind::MouseMove, 0, 0, 300, 210));
    // The first move came before any press, when a finger would not be on the screen, so just the
    // press and the drag to 300 are left. After the release the move to 900 is dropped for the
    // same reason.
    auto events = take(t);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[1].kind, Kind::PointerMove);
    EXPECT_EQ(events[1].x, 300);
    t.feed(device(DKind::MouseUp, 0, 0, 300, 210));
    t.feed(device(DKind::MouseMove, 0, 0, 900, 900));
    events = take(t);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::PointerUp);
}

TEST(InputTranslator, AQuickClickStillReadsAsPressedThenReleased) {
    platform::InputTranslator t(true);
    engine::Input input;
    t.feed(device(DKind::MouseDown, 0, 0, 500, 500));
    t.feed(device(DKind::MouseUp, 0, 0, 500, 500));
    // Press and release were both fed before this frame. The first take must hold the release
    // back, or the game would get both in one frame; the second take then delivers it without
    // anything new being fed.
    input.begin_frame();
    for (const auto& e : take(t)) input.apply(e);
    EXPECT_TRUE(input.pointer_pressed(0));
    EXPECT_EQ(input.pointer(0).x, 500);
    input.begin_frame();
    for (const auto& e : take(t)) input.apply(e);
    EXPECT_TRUE(input.pointer_released(0));
}

TEST(InputTranslator, FingersArePointersNumberedInTouchOrder) {
    platform::InputTranslator t(false);
    t.feed(device(DKind::FingerDown, 0, 9001, 10, 10));
    t.feed(device(DKind::FingerDown, 0, 77, 20, 20));
    auto events = take(t);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].device, 0);
    EXPECT_EQ(events[1].device, 1);
    t.feed(device(DKind::FingerMove, 0, 77, 25, 20));
    t.feed(device(DKind::FingerUp, 0, 9001, 10, 10));
    // Finger 9001 had number 0 and lifts in this same frame. Finger 5 will get that 0, so its
    // press has to wait: this take ends with the lift, while finger 77 keeps number 1 throughout.
    t.feed(device(DKind::FingerDown, 0, 5, 30, 30));
    events = take(t);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::PointerMove);
    EXPECT_EQ(events[0].device, 1);
    EXPECT_EQ(events[1].kind, Kind::PointerUp);
    EXPECT_EQ(events[1].device, 0);
    // The new finger takes the freed number once the game has seen it lifted.
    events = take(t);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::PointerDown);
    EXPECT_EQ(events[0].device, 0);
    EXPECT_EQ(events[0].x, 30);
}

TEST(InputTranslator, NoMoreFingersThanPointers) {
    platform::InputTranslator t(false);
    // The ids run two past the limit, and those last two fingers give no event at all.
    for (int f = 0; f < engine::kMaxPointers + 2; ++f) t.feed(device(DKind::FingerDown, 0, f));
    EXPECT_EQ(take(t).size(), std::size_t(engine::kMaxPointers));
}

TEST(InputTranslator, PadsAreNumberedInConnectionOrderAndReuseFreedNumbers) {
    platform::InputTranslator t(false);
    t.feed(device(DKind::PadAdded, 0, 40));
    t.feed(device(DKind::PadAdded, 0, 41));
    // Announcing pad 41 again gives no second connect event, which is why seven fed events come
    // out as six.
    t.feed(device(DKind::PadAdded, 0, 41));
    t.feed(device(DKind::PadButtonDown, int(engine::PadButton::Start), 41));
    auto axis = device(DKind::PadAxis, int(engine::PadAxis::LeftX), 40);
    axis.value = -0.5;
    t.feed(axis);
    t.feed(device(DKind::PadRemoved, 0, 40));
    // Pad 40 has just given up number 0, so pad 42 gets it. Unlike a new finger on a freed
    // pointer, it connects in the same take as the disconnect, which comes first.
    t.feed(device(DKind::PadAdded, 0, 42));
    const auto events = take(t);
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[0].kind, Kind::PadConnect);
    EXPECT_EQ(events[0].device, 0);
    EXPECT_EQ(events[1].device, 1);
    EXPECT_EQ(events[2].kind, Kind::PadButtonDown);
    EXPECT_EQ(events[2].device, 1);
    EXPECT_EQ(events[2].code, int(engine::PadButton::Start));
    EXPECT_EQ(events[3].kind, Kind::PadAxis);
    EXPECT_EQ(events[3].device, 0);
    EXPECT_EQ(events[3].value, -0.5);
    EXPECT_EQ(events[4].kind, Kind::PadDisconnect);
    EXPECT_EQ(events[4].device, 0);
    EXPECT_EQ(events[5].kind, Kind::PadConnect);
    EXPECT_EQ(events[5].device, 0);
}

TEST(InputTranslator, ButtonsOfAnUnknownPadAreIgnored) {
    platform::InputTranslator t(false);
    // Pad 99 was never added, so it has no number an event could carry.
    t.feed(device(DKind::PadButtonDown, 0, 99));
    EXPECT_TRUE(take(t).empty());
}

TEST(InputTranslator, ClosingTheWindowEndsTheGame) {
    platform::InputTranslator t(false);
    EXPECT_FALSE(t.quit_requested());
    t.feed(device(DKind::Quit));
    EXPECT_TRUE(t.quit_requested());
}

}  // namespace
