#pragma once

#include <optional>
#include <string_view>

// Keys are the Windows virtual-key codes the game's bindings are written in.
namespace engine::key {

inline constexpr int kCount = 256;

inline constexpr int Backspace = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18;
inline constexpr int Escape = 27, Space = 32;
inline constexpr int Left = 37, Up = 38, Right = 39, Down = 40;
inline constexpr int Num0 = 48;     // '0'..'9' are 48..57
inline constexpr int A = 65;        // 'A'..'Z' are 65..90
inline constexpr int Numpad0 = 96;  // Numpad0..Numpad9 are 96..105
inline constexpr int F1 = 112;      // F1..F12 are 112..123

// A key code from its name (A-Z, 0-9, Space, Ctrl, Shift, Up, Down, Left, Right, F1-F12,
// Numpad0-Numpad9, Backspace, Enter, Escape, Tab, Alt) or from its number.
std::optional<int> from_name(std::string_view name);

}  // namespace engine::key
