#pragma once

#include <vector>

#include "engine/canvas.hpp"

namespace platform {

// Draws nothing, but keeps the off-screen surfaces' ids as a real canvas would, so code that
// checks whether its surface still exists behaves the same with and without a window.
class HeadlessCanvas final : public engine::Canvas {
  public:
    void set_view(const engine::Rect&) override {}
    void set_screen_space() override {}
    void sprite(engine::SpriteId, int, double, double, double, double, double, engine::Color,
                double) override {}
    void sprite_part(engine::SpriteId, int, double, double, double, double, double, double, double,
                     double, engine::Color, double) override {}
    void text(double, double, std::string_view, engine::Color, double, double, double,
              double) override {}
    void rect(double, double, double, double, engine::Color, double, bool) override {}
    void line(double, double, double, double, engine::Color, double, double) override {}
    void circle(double, double, double, engine::Color, double, bool) override {}
    void set_blend(engine::BlendMode) override {}

    int surface_create(int w, int h) override;
    void surface_free(int surface) override;
    bool surface_exists(int surface) const override;
    void surface_target(int) override {}
    void surface_clear(engine::Color, double) override {}
    void surface_draw(int, double, double, double, double, engine::Color, double) override {}

  private:
    std::vector<bool> alive_;  // by id - 1; ids are not reused
};

}  // namespace platform
