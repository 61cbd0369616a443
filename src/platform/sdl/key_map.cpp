/*
 * Translates between SDL's keys and the engine's key codes in both directions. From SDL,
 * virtual_key() tries the printed character, then the position among letters and digits, then the
 * table, and the first non-zero answer wins; a key given by name is resolved to the same pair of
 * codes and takes the same path. Going back, sdl_key() computes letters and digits and searches
 * the same table for the rest, so a row added there serves both directions.
 */
#include "platform/sdl/key_map.hpp"

#include <SDL.h>

#include <string>

#include "engine/keys.hpp"

namespace platform {

namespace {

// Rows may share a virtual key, and then their order matters: virtual_key() finds each row by its
// scancode, but sdl_key() stops at the first row with the code, so Enter comes back as Return and
// Shift as the left one.
struct KeyPair {
    SDL_Scancode scancode;
    int virtual_key;
};

// Keys the game's bindings can name, and the common rest of a PC keyboard.
constexpr KeyPair kByPosition[] = {
    {SDL_SCANCODE_BACKSPACE, engine::key::Backspace},
    {SDL_SCANCODE_TAB, engine::key::Tab},
    {SDL_SCANCODE_RETURN, engine::key::Enter},
    {SDL_SCANCODE_KP_ENTER, engine::key::Enter},
    {SDL_SCANCODE_LSHIFT, engine::key::Shift},
    {SDL_SCANCODE_RSHIFT, engine::key::Shift},
    {SDL_SCANCODE_LCTRL, engine::key::Ctrl},
    {SDL_SCANCODE_RCTRL, engine::key::Ctrl},
    {SDL_SCANCODE_LALT, engine::key::Alt},
    {SDL_SCANCODE_RALT, engine::key::Alt},
    {SDL_SCANCODE_PAUSE, 19},
    {SDL_SCANCODE_CAPSLOCK, 20},
    {SDL_SCANCODE_ESCAPE, engine::key::Escape},
    {SDL_SCANCODE_SPACE, engine::key::Space},
    {SDL_SCANCODE_PAGEUP, 33},
    {SDL_SCANCODE_PAGEDOWN, 34},
    {SDL_SCANCODE_END, 35},
    {SDL_SCANCODE_HOME, 36},
    {SDL_SCANCODE_LEFT, engine::key::Left},
    {SDL_SCANCODE_UP, engine::key::Up},
    {SDL_SCANCODE_RIGHT, engine::key::Right},
    {SDL_SCANCODE_DOWN, engine::key::Down},
    {SDL_SCANCODE_INSERT, 45},
    {SDL_SCANCODE_DELETE, 46},
    {SDL_SCANCODE_KP_0, engine::key::Numpad0},
    {SDL_SCANCODE_KP_1, engine::key::Numpad0 + 1},
    {SDL_SCANCODE_KP_2, engine::key::Numpad0 + 2},
    {SDL_SCANCODE_KP_3, engine::key::Numpad0 + 3},
    {SDL_SCANCODE_KP_4, engine::key::Numpad0 + 4},
    {SDL_SCANCODE_KP_5, engine::key::Numpad0 + 5},
    {SDL_SCANCODE_KP_6, engine::key::Numpad0 + 6},
    {SDL_SCANCODE_KP_7, engine::key::Numpad0 + 7},
    {SDL_SCANCODE_KP_8, engine::key::Numpad0 + 8},
    {SDL_SCANCODE_KP_9, engine::key::Numpad0 + 9},
    {SDL_SCANCODE_KP_MULTIPLY, 106},
    {SDL_SCANCODE_KP_PLUS, 107},
    {SDL_SCANCODE_KP_MINUS, 109},
    {SDL_SCANCODE_KP_PERIOD, 110},
    {SDL_SCANCODE_KP_DIVIDE, 111},
    {SDL_SCANCODE_F1, engine::key::F1},
    {SDL_SCANCODE_F2, engine::key::F1 + 1},
    {SDL_SCANCODE_F3, engine::key::F1 + 2},
    {SDL_SCANCODE_F4, engine::key::F1 + 3},
    {SDL_SCANCODE_F5, engine::key::F1 + 4},
    {SDL_SCANCODE_F6, engine::key::F1 + 5},
    {SDL_SCANCODE_F7, engine::key::F1 + 6},
    {SDL_SCANCODE_F8, engine::key::F1 + 7},
    {SDL_SCANCODE_F9, engine::key::F1 + 8},
    {SDL_SCANCODE_F10, engine::key::F1 + 9},
    {SDL_SCANCODE_F11, engine::key::F1 + 10},
    {SDL_SCANCODE_F12, engine::key::F1 + 11},
    {SDL_SCANCODE_NUMLOCKCLEAR, 144},
    {SDL_SCANCODE_SCROLLLOCK, 145},
    {SDL_SCANCODE_SEMICOLON, 186},
    {SDL_SCANCODE_EQUALS, 187},
    {SDL_SCANCODE_COMMA, 188},
    {SDL_SCANCODE_MINUS, 189},
    {SDL_SCANCODE_PERIOD, 190},
    {SDL_SCANCODE_SLASH, 191},
    {SDL_SCANCODE_GRAVE, 192},
    {SDL_SCANCODE_LEFTBRACKET, 219},
    {SDL_SCANCODE_BACKSLASH, 220},
    {SDL_SCANCODE_RIGHTBRACKET, 221},
    {SDL_SCANCODE_APOSTROPHE, 222},
};

// Relies on SDL numbering a..z and 0..9 without gaps: SDLK_c is SDLK_a + 2 and gives
// engine::key::A + 2. The 0 for anything else sends virtual_key() on to the position.
int letter_or_digit_printed(std::int32_t keycode) {
    if (keycode >= SDLK_a && keycode <= SDLK_z) return engine::key::A + (keycode - SDLK_a);
    if (keycode >= SDLK_0 && keycode <= SDLK_9) return engine::key::Num0 + (keycode - SDLK_0);
    return 0;
}

int letter_or_digit_position(int scancode) {
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return engine::key::A + (scancode - SDL_SCANCODE_A);
    // The digit row runs 1..9 then 0.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return engine::key::Num0 + 1 + (scancode - SDL_SCANCODE_1);
    if (scancode == SDL_SCANCODE_0) return engine::key::Num0;
    return 0;
}

}  // namespace

int virtual_key(std::int32_t sdl_keycode, int sdl_scancode) {
    // The print has to be asked first: on a French layout the key at SDL_SCANCODE_Q prints A and
    // must give A, though its position alone would give Q.
    if (int printed = letter_or_digit_printed(sdl_keycode)) return printed;
    // Reached on a Cyrillic layout, for example, or on the French digit row, where the key at
    // SDL_SCANCODE_1 prints an ampersand and still gives Num0 + 1.
    if (int placed = letter_or_digit_position(sdl_scancode)) return placed;
    for (const auto& k : kByPosition)
        if (k.scancode == sdl_scancode) return k.virtual_key;
    return 0;
}

std::optional<SdlKey> sdl_key(int code) {
    using engine::key::A, engine::key::Num0;
    if (code >= A && code < A + 26) return SdlKey{SDL_SCANCODE_A + (code - A), SDLK_a + (code - A)};
    if (code >= Num0 && code < Num0 + 10) {
        // Digit 7 gives SDL_SCANCODE_1 + 6, but 0 needs its own case: its scancode follows that of
        // 9, and SDL_SCANCODE_1 - 1 would be the letter Z.
        const int digit = code - Num0;
        return SdlKey{digit == 0 ? SDL_SCANCODE_0 : SDL_SCANCODE_1 + digit - 1, SDLK_0 + digit};
    }
    // The code of its position, which never prints a letter whatever the layout.
    for (const auto& k : kByPosition)
        if (k.virtual_key == code) return SdlKey{k.scancode, SDL_SCANCODE_TO_KEYCODE(k.scancode)};
    return {};
}

int virtual_key_named(std::string_view sdl_key_name) {
    const std::string name(sdl_key_name);
    const SDL_Scancode scancode = SDL_GetScancodeFromName(name.c_str());
    SDL_Keycode keycode = SDL_GetKeyFromName(name.c_str());
    // A keycode made from the scancode lies outside the printed ranges, so the position decides. A
    // name SDL does not know leaves both unknown and ends as 0.
    if (keycode == SDLK_UNKNOWN) keycode = SDL_SCANCODE_TO_KEYCODE(scancode);
    return virtual_key(keycode, scancode);
}

}  // namespace platform
