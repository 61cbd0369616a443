#pragma once

namespace platform {

// The screen the game draws on, in pixels, whatever the window's size.
inline constexpr int kScreenWidth = 1920, kScreenHeight = 1080;

}  // namespace platform
