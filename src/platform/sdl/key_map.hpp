#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// The Windows virtual-key code (engine/keys.hpp) of a key SDL reports, or 0 for a key the game
// has no code for. Letters follow the character the layout prints on the key, as Windows does;
// keys without a Latin letter or digit on them (and every other key) follow their position.
int virtual_key(std::int32_t sdl_keycode, int sdl_scancode);

// The same for a key as SDL names it ("A", "Left Shift", "Keypad 7", "F11").
int virtual_key_named(std::string_view sdl_key_name);

// A key of an American keyboard that gives a virtual-key code back through virtual_key(), to
// type that code into the window; nothing for a code no key gives.
struct SdlKey {
    int scancode;
    std::int32_t keycode;
};
std::optional<SdlKey> sdl_key(int virtual_key);

}  // namespace platform
