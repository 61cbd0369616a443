#include "platform/sdl/key_map.hpp"

#include <gtest/gtest.h>

#include "engine/keys.hpp"

#include <cctype>
#include <optional>
#include <ostream>
#include <string>

namespace {

struct Case {
    const char* sdl_name;
    int virtual_key;
};

// The codes the game's bindings are written in, by the names SDL gives the keys.
const Case kCases[] = {
    {"A", 65},
    {"M", 77},
    {"Z", 90},
    {"0", 48},
    {"5", 53},
    {"9", 57},
    {"Left", 37},
    {"Up", 38},
    {"Right", 39},
    {"Down", 40},
    {"Space", 32},
    {"Left Shift", 16},
    {"Right Shift", 16},
    {"Left Ctrl", 17},
    {"Right Ctrl", 17},
    {"Left Alt", 18},
    {"Right Alt", 18},
    {"Return", 13},
    {"Keypad Enter", 13},
    {"Escape", 27},
    {"Backspace", 8},
    {"Tab", 9},
    {"F1", 112},
    {"F10", 121},
    {"F11", 122},
    {"F12", 123},
    {"Keypad 0", 96},
    {"Keypad 5", 101},
    {"Keypad 9", 105},
    {"Delete", 46},
    {"Home", 36},
    {"End", 35},
    {"PageUp", 33},
    {"PageDown", 34},
    {"Insert", 45},
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.sdl_name << " -> " << c.virtual_key;
}

class KeyMapTest : public testing::TestWithParam<Case> {};

TEST_P(KeyMapTest, GivesTheWindowsCode) {
    EXPECT_EQ(platform::virtual_key_named(GetParam().sdl_name), GetParam().virtual_key)
        << GetParam().sdl_name;
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyMapTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) {
                             std::string name;
                             for (const char* c = info.param.sdl_name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

// USB usage numbers, which SDL's scancodes are: A is 4, Q is 20, the digit 1 is 30.
constexpr int kScancodeA = 4, kScancodeQ = 20, kScancode1 = 30;

TEST(KeyMap, LettersFollowWhatTheLayoutPrints) {
    // On a French keyboard the key where an American one has Q prints A.
    EXPECT_EQ(platform::virtual_key('a', kScancodeQ), 65);
    EXPECT_EQ(platform::virtual_key('q', kScancodeA), 81);
}

TEST(KeyMap, KeysWithoutLatinLettersFollowTheirPosition) {
    // A Cyrillic layout prints no Latin letter; a French one prints '&' on the 1 key.
    EXPECT_EQ(platform::virtual_key(0x444, kScancodeA), 65);
    EXPECT_EQ(platform::virtual_key('&', kScancode1), 49);
}

// A script's keys are typed into the window as keys of an American keyboard.
TEST(KeyMap, EveryKeyAScriptNamesIsTypedAsAKeyThatReadsBackAsItself) {
    for (const char* name :
         {"A",       "G",       "Z",         "0",     "1",      "9",     "Space", "Ctrl",
          "Shift",   "Alt",     "Up",        "Down",  "Left",   "Right", "F1",    "F12",
          "Numpad0", "Numpad9", "Backspace", "Enter", "Escape", "Tab"}) {
        const std::optional<int> code = engine::key::from_name(name);
        ASSERT_TRUE(code) << name;
        EXPECT_TRUE(platform::sdl_key(*code)) << name;
    }
    int typed = 0;
    for (int code = 0; code < engine::key::kCount; ++code) {
        const std::optional<platform::SdlKey> key = platform::sdl_key(code);
        if (!key) continue;
        ++typed;
        EXPECT_EQ(platform::virtual_key(key->keycode, key->scancode), code) << code;
    }
    EXPECT_GT(typed, 90);
    EXPECT_FALSE(platform::sdl_key(7));  // no key gives it
}

TEST(KeyMap, KeysTheGameHasNoCodeForGiveZero) {
    EXPECT_EQ(platform::virtual_key_named("Application"), 0);
    EXPECT_EQ(platform::virtual_key_named("no such key"), 0);
}

}  // namespace
