#include "platform/sdl/shelf_packer.hpp"

namespace platform {

std::optional<ShelfPacker::Spot> ShelfPacker::place(int w, int h) {
    if (w <= 0 || h <= 0 || w > width_ || h > height_) return {};
    // A shelf much taller than the rectangle would waste its height: only reuse shelves
    // the rectangle fills at least half of.
    for (auto& shelf : shelves_) {
        if (h <= shelf.height && 2 * h >= shelf.height && shelf.used + w <= width_) {
            Spot spot{shelf.used, shelf.y};
            shelf.used += w;
            return spot;
        }
    }
    const int top = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
    if (top + h > height_) {
        // No room for a new shelf: take any shelf it fits, however tall.
        for (auto& shelf : shelves_) {
            if (h <= shelf.height && shelf.used + w <= width_) {
                Spot spot{shelf.used, shelf.y};
                shelf.used += w;
                return spot;
            }
        }
        return {};
    }
    shelves_.push_back({top, h, w});
    return Spot{0, top};
}

}  // namespace platform
