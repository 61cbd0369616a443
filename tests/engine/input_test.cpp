/*
 * Feeds hand-made events to engine::Input and checks what it reports for keys, simulated and
 * virtual keys, pointers and gamepads. The helper functions build events, and the fixture plays a
 * list of them as one frame. Queries describe the current frame, so the tests ask between calls to
 * frame(). gtest builds a new fixture for each test, so no held key carries over.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input.hpp"

namespace {

using engine::InputEvent;
using K = InputEvent::Kind;
using engine::PadAxis;
using engine::PadButton;
namespace key = engine::key;

InputEvent key_event(K kind, int code) {
    InputEvent e;
    e.kind = kind;
    e.code = code;
    return e;
}
// device carries the pad index and code the button or axis; value matters only for axis events.
InputEvent pad_event(K kind, int pad, int code = 0, double value = 0) {
    InputEvent e;
    e.kind = kind;
    e.device = pad;
    e.code = code;
    e.value = value;
    return e;
}
// Here device is the pointer number, which lets several fingers be down at once.
InputEvent pointer_event(K kind, double x, double y, int pointer = 0) {
    InputEvent e;
    e.kind = kind;
    e.device = pointer;
    e.x = x;
    e.y = y;
    return e;
}

struct Snapshot : ::testing::Test {
    engine::Input input;

    // begin_frame must come before the events: it ends the one-frame pressed and released states
    // of the frame before, while held keys stay held.
    void frame(std::vector<InputEvent> events = {}) {
        input.begin_frame();
        for (const InputEvent& e : events) input.apply(e);
    }
    // pressed, held, released of one key in the current frame, as "phr" with '-' for false.
    std::string key_state(int k) const {
        return std::string{input.key_pressed(k) ? 'p' : '-', input.key_held(k) ? 'h' : '-',
                           input.key_released(k) ? 'r' : '-'};
    }
};

TEST_F(Snapshot, KeyIsPressedInItsFirstFrameHeldWhileDownAndReleasedInTheFrameAfter) {
    std::vector<std::string> seen;
    frame();
    seen.push_back(key_state(key::Space));
    frame({key_event(K::KeyDown, key::Space)});
    seen.push_back(key_state(key::Space));
    frame();
    seen.push_back(key_state(key::Space));
    frame({key_event(K::KeyUp, key::Space)});
    seen.push_back(key_state(key::Space));
    frame();
    seen.push_back(key_state(key::Space));
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "ph-", "-h-", "--r", "---"}));
}

// The state after the last event decides, so a down and an up of A in one frame cancel out, while
// Left is still down and reads as pressed.
TEST_F(Snapshot, APressAndReleaseInOneFrameIsNotSeenAndOtherKeysAreApart) {
    frame({key_event(K::KeyDown, key::A), key_event(K::KeyUp, key::A),
           key_event(K::KeyDown, key::Left)});
    EXPECT_EQ(key_state(key::A), "---");
    EXPECT_EQ(key_state(key::Left), "ph-");
    EXPECT_EQ(key_state(key::Right), "---");
    EXPECT_TRUE(input.any_key_held());
    frame({key_event(K::KeyUp, key::Left)});
    EXPECT_FALSE(input.any_key_held());
}

// The codes lie just outside the valid range or far beyond it. They are dropped when applied, and
// queries with such an index answer false.
TEST_F(Snapshot, OutOfRangeCodesAreIgnored) {
    frame({key_event(K::KeyDown, -1), key_event(K::KeyDown, key::kCount),
           pad_event(K::PadConnect, engine::kMaxPads), pad_event(K::PadButtonDown, 0, 99)});
    EXPECT_FALSE(input.any_key_held());
    EXPECT_FALSE(input.key_held(key::kCount));
    EXPECT_FALSE(input.pad_connected(engine::kMaxPads));
}

TEST_F(Snapshot, SimulatedPressHoldsTheKeyUntilReleasedWhateverTheKeyboardDoes) {
    std::vector<std::string> seen;
    frame();
    input.simulate_key_press(key::A);  // as a handler does during a frame
    seen.push_back(key_state(key::A));
    // The real key goes down and up, yet A stays held, since the simulated press does not depend
    // on the keyboard events.
    frame({key_event(K::KeyDown, key::A), key_event(K::KeyUp, key::A)});
    seen.push_back(key_state(key::A));
    frame();
    input.simulate_key_release(key::A);
    seen.push_back(key_state(key::A));
    frame();
    seen.push_back(key_state(key::A));
    EXPECT_EQ(seen, (std::vector<std::string>{"ph-", "-h-", "--r", "---"}));
    frame();
    input.simulate_key_press(key::Up);
    input.simulate_key_press(key::Down);
    input.release_all_simulated();
    EXPECT_FALSE(input.any_key_held());
}

TEST_F(Snapshot, VirtualKeyIsHeldWhileAnyPointerIsDownInsideItsRectangle) {
    // The rectangle is x, y, width and height, and its right edge is not part of it: it starts at
    // 100 and is 200 wide, so 299 is inside and 300 is out.
    const int id = input.add_virtual_key(engine::Rect{100, 800, 200, 200}, key::Right);
    std::vector<std::string> seen;
    frame({pointer_event(K::PointerMove, 150, 850)});  // over it but not down
    seen.push_back(key_state(key::Right));
    frame({pointer_event(K::PointerDown, 150, 850)});
    seen.push_back(key_state(key::Right));
    frame({pointer_event(K::PointerMove, 299, 999)});  // still inside
    seen.push_back(key_state(key::Right));
    frame({pointer_event(K::PointerMove, 300, 999)});  // slid out of it
    seen.push_back(key_state(key::Right));
    // Pointer 0 is still down but outside, so pointer 3 alone presses the key again and its
    // lifting releases it.
    frame({pointer_event(K::PointerDown, 120, 820, 3)});  // another finger
    seen.push_back(key_state(key::Right));
    frame({pointer_event(K::PointerUp, 120, 820, 3)});
    seen.push_back(key_state(key::Right));
    EXPECT_EQ(seen, (std::vector<std::string>{"---", "ph-", "-h-", "--r", "ph-", "--r"}));
    frame({pointer_event(K::PointerDown, 150, 850, 1)});
    // Removal lets go of the key at once, although pointer 1 is still down inside.
    input.remove_virtual_key(id);
    EXPECT_FALSE(input.key_held(key::Right));
}

TEST_F(Snapshot, PointerPressAndReleaseAreFramesApart) {
    frame({pointer_event(K::PointerDown, 10, 20)});
    EXPECT_TRUE(input.pointer_pressed());
    EXPECT_EQ(input.pointer().x, 10);
    frame({pointer_event(K::PointerMove, 30, 40)});
    EXPECT_FALSE(input.pointer_pressed());
    EXPECT_TRUE(input.pointer().down);
    EXPECT_EQ(input.pointer().y, 40);
    frame({pointer_event(K::PointerUp, 30, 40)});
    EXPECT_TRUE(input.pointer_released());
    frame();
    EXPECT_FALSE(input.pointer_released());
}

TEST_F(Snapshot, PadConnectButtonsAndAxes) {
    EXPECT_FALSE(input.pad_connected(1));
    frame({pad_event(K::PadConnect, 1)});
    EXPECT_TRUE(input.pad_connected(1));
    EXPECT_FALSE(input.pad_connected(0));
    frame({pad_event(K::PadButtonDown, 1, int(PadButton::A)),
           pad_event(K::PadAxis, 1, int(PadAxis::LeftX), -0.75),
           pad_event(K::PadAxis, 1, int(PadAxis::TriggerRight), 3)});
    EXPECT_TRUE(input.pad_pressed(1, PadButton::A));
    EXPECT_TRUE(input.pad_held(1, PadButton::A));
    EXPECT_FALSE(input.pad_held(0, PadButton::A));
    EXPECT_EQ(input.pad_axis(1, PadAxis::LeftX), -0.75);
    EXPECT_EQ(input.pad_axis(1, PadAxis::TriggerRight), 1);  // kept within -1..1
    frame();
    EXPECT_FALSE(input.pad_pressed(1, PadButton::A));
    EXPECT_TRUE(input.pad_held(1, PadButton::A));
    frame({pad_event(K::PadButtonUp, 1, int(PadButton::A))});
    EXPECT_TRUE(input.pad_released(1, PadButton::A));
    // Disconnecting clears buttons and axes alike: Start went down in this very frame, and LeftX
    // had stayed at -0.75 until now.
    frame({pad_event(K::PadButtonDown, 1, int(PadButton::Start)), pad_event(K::PadDisconnect, 1)});
    EXPECT_FALSE(input.pad_connected(1));
    EXPECT_FALSE(input.pad_held(1, PadButton::Start));  // a pad that left holds nothing
    EXPECT_EQ(input.pad_axis(1, PadAxis::LeftX), 0);
}

}  // namespace
