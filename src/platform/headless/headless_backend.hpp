#pragma once

#include <memory>

#include "engine/backend.hpp"

namespace platform {

// No window, no sound device, no clock: frames take as long as their computation. Surfaces
// are only ids; screenshots are refused.
std::unique_ptr<engine::Backend> make_headless_backend();

}  // namespace platform
