#pragma once

#include <cstdlib>
#include <memory>
#include <string>

#include "assets/assets.hpp"
#include "engine/backend.hpp"
#include "platform/sdl/sdl_backend.hpp"

namespace bench {

// The window backend in a hidden window on SDL's offscreen driver and with no sound card, so
// that the benchmarks that measure drawing and memory need no display; empty, with `error`
// saying why, if SDL cannot open it.
inline std::unique_ptr<engine::Backend> hidden_window_backend(std::string& error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    platform::SdlOptions options;
    options.assets_dir = assets::find_assets_dir();
    options.font_path = assets::find_font();
    options.hidden_window = true;
    return platform::make_sdl_backend(options, error);
}

}  // namespace bench
