#pragma once

#include <optional>
#include <vector>

namespace platform {

// Places rectangles in a fixed page in rows ("shelves"): a rectangle goes on the first shelf
// with room and not much taller than itself, else on a new shelf below the last.
class ShelfPacker {
  public:
    struct Spot {
        int x, y;
    };

    ShelfPacker(int width, int height) : width_(width), height_(height) {}

    // Where a w x h rectangle goes; nothing when the page has no room left for it.
    std::optional<Spot> place(int w, int h);

    int width() const { return width_; }
    int height() const { return height_; }

  private:
    struct Shelf {
        int y, height, used;
    };

    int width_, height_;
    std::vector<Shelf> shelves_;
};

}  // namespace platform
