#pragma once

#include <memory>
#include <string>

#include "engine/backend.hpp"

namespace platform {

struct SdlOptions {
    std::string title = "Cerejeira";
    std::string assets_dir;  // SpriteInfo/SoundInfo files are relative to it
    std::string font_path;   // font0
    bool fullscreen = false;
    bool touch_from_mouse = false;  // --platform phone on a desktop: the mouse acts as a finger
    bool hidden_window = false;     // for --screenshot: render without showing a window
    // The window's size in pixels; 0 by 0: as large as fits on the desktop, or the screen's
    // size for the hidden window.
    int window_width = 0, window_height = 0;
};

// A window showing the 1920 x 1080 screen scaled to fit (letterboxed; F11 toggles fullscreen),
// SDL2_mixer sound (silent without a sound device), keyboard, gamepads, mouse and touch.
// Screenshots hold the whole window at its pixel size; the hidden window is exactly
// 1920 x 1080. Only one can exist at a time. On failure: nullptr and `error` says why.
std::unique_ptr<engine::Backend> make_sdl_backend(const SdlOptions& options, std::string& error);

}  // namespace platform
