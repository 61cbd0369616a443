#pragma once

#include <string_view>

#include "engine/types.hpp"

namespace engine {

enum class BlendMode { Normal, Add, Multiply, Subtract };

// What draw handlers draw with. The headless backend draws nothing; the SDL backend renders.
// Coordinates are room pixels during the draw phase (the engine sets the view first) and
// screen pixels of the 1920 x 1080 logical screen during the screen-draw phase.
class Canvas {
  public:
    virtual ~Canvas() = default;

    // Maps the room rectangle `view` onto the whole logical screen; `set_screen_space` undoes it.
    virtual void set_view(const Rect& view) = 0;
    virtual void set_screen_space() = 0;

    virtual void sprite(SpriteId sprite, int frame, double x, double y, double xscale = 1,
                        double yscale = 1, double angle = 0, Color tint = kWhite,
                        double alpha = 1) = 0;
    // Draws the part (left, top, w, h) of a sprite frame with its top-left corner at (x, y).
    virtual void sprite_part(SpriteId sprite, int frame, double left, double top, double w,
                             double h, double x, double y, double xscale = 1, double yscale = 1,
                             Color tint = kWhite, double alpha = 1) = 0;
    // Text in the one font, centred horizontally and vertically on (x, y); '#' breaks the line.
    virtual void text(double x, double y, std::string_view text, Color color = kWhite,
                      double alpha = 1, double xscale = 1, double yscale = 1, double angle = 0) = 0;
    virtual void rect(double x1, double y1, double x2, double y2, Color color, double alpha,
                      bool outline = false) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Color color, double alpha,
                      double width = 1) = 0;
    virtual void circle(double x, double y, double radius, Color color, double alpha,
                        bool outline = false) = 0;
    virtual void set_blend(BlendMode mode) = 0;
    // Gets a sprite's art ready before it is first drawn, so that a room's first frames do
    // not stall on decoding it. Nothing to do where nothing is drawn.
    virtual void preload(SpriteId sprite) {}
    // True for a canvas that keeps nothing of what is drawn on it, so that what only draws
    // (sprites drawn as they are, tiles, backgrounds, particles) need not be visited at all.
    virtual bool shows_nothing() const { return false; }

    // Off-screen surfaces: ids from 1; 0 means the screen itself, -1 a surface not made.
    virtual int surface_create(int w, int h) = 0;
    virtual void surface_free(int surface) = 0;
    virtual bool surface_exists(int surface) const = 0;
    virtual void surface_target(int surface) = 0;  // 0: back to the screen
    virtual void surface_clear(Color color, double alpha) = 0;
    virtual void surface_draw(int surface, double x, double y, double xscale = 1, double yscale = 1,
                              Color tint = kWhite, double alpha = 1) = 0;
};

}  // namespace engine
