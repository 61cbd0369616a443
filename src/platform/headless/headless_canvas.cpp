/*
 * Keeps track of live surface ids without drawing. An id is its position in alive_ plus one, and
 * the list only grows.
 */
#include "platform/headless/headless_canvas.hpp"

namespace platform {

int HeadlessCanvas::surface_create(int w, int h) {
    // Ids start at 1, so surface_exists rejects this -1.
    if (w <= 0 || h <= 0) return -1;
    alive_.push_back(true);
    return int(alive_.size());
}

void HeadlessCanvas::surface_free(int surface) {
    if (surface_exists(surface)) alive_[std::size_t(surface - 1)] = false;
}

bool HeadlessCanvas::surface_exists(int surface) const {
    return surface >= 1 && surface <= int(alive_.size()) && alive_[std::size_t(surface - 1)];
}

}  // namespace platform
