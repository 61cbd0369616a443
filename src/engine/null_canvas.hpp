/*
 * A canvas for running the game without any output: drawing calls do nothing, while surfaces are
 * still tracked. Creating one hands out an id, freeing it forgets the id, and surface_exists()
 * answers from that set.
 */
#pragma once

#include <set>

#include "engine/canvas.hpp"

namespace engine {

// Draws nothing; keeps surfaces as ids so that code that makes and frees them runs the same.
class NullCanvas final : public Canvas {
  public:
    void set_view(const Rect&) override {}
    void set_screen_space() override {}
    void sprite(SpriteId, int, double, double, double, double, double, Color, double) override {}
    void sprite_part(SpriteId, int, double, double, double, double, double, double, double, double,
                     Color, double) override {}
    void text(double, double, std::string_view, Color, double, double, double, double) override {}
    void rect(double, double, double, double, Color, double, bool) override {}
    void line(double, double, double, double, Color, double, double) override {}
    void circle(double, double, double, Color, double, bool) override {}
    void set_blend(BlendMode) override {}
    bool shows_nothing() const override { return true; }
    int surface_create(int w, int h) override {
        // An empty size yields -1, which is never in the set, so surface_exists() is false for it.
        if (w <= 0 || h <= 0) return -1;
        surfaces_.insert(next_);
        return next_++;
    }
    // Erasing an id that is not in the set does nothing, so freeing a surface twice is harmless
    // here.
    void surface_free(int surface) override { surfaces_.erase(surface); }
    bool surface_exists(int surface) const override { return surfaces_.count(surface) > 0; }
    void surface_target(int) override {}
    void surface_clear(Color, double) override {}
    void surface_draw(int, double, double, double, double, Color, double) override {}

  private:
    std::set<int> surfaces_;
    // Ids start at 1 and are not reused after a free, so an old id does not come to mean a newer
    // surface.
    int next_ = 1;
};

}  // namespace engine
