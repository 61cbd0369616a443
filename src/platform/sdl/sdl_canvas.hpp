#pragma once

#include <SDL.h>

#include <vector>

#include "engine/canvas.hpp"
#include "platform/sdl/logical_screen.hpp"
#include "platform/sdl/sprite_atlas.hpp"
#include "platform/sdl/text_cache.hpp"

namespace platform {

// The engine's canvas on an SDL renderer whose logical size is the 1920 x 1080 screen.
// While an off-screen surface is the target, coordinates are that surface's own pixels.
class SdlCanvas final : public engine::Canvas {
  public:
    SdlCanvas(SDL_Renderer* renderer, SpriteAtlas& atlas, TextCache& texts);
    ~SdlCanvas() override;
    SdlCanvas(const SdlCanvas&) = delete;
    SdlCanvas& operator=(const SdlCanvas&) = delete;

    // Back to the screen, in screen space and normal blending, cleared: the letterbox black,
    // the screen `clear`. A frame that will not be shown is not drawn on the screen (its
    // off-screen surfaces still are, as later frames may show them).
    void begin_frame(engine::Color clear, bool shown = true);
    int target() const { return target_; }
    bool subtracts() const { return subtract_supported_; }
    bool software() const { return software_; }

    void set_view(const engine::Rect& view) override;
    void set_screen_space() override;
    void sprite(engine::SpriteId sprite, int frame, double x, double y, double xscale,
                double yscale, double angle, engine::Color tint, double alpha) override;
    void sprite_part(engine::SpriteId sprite, int frame, double left, double top, double w,
                     double h, double x, double y, double xscale, double yscale, engine::Color tint,
                     double alpha) override;
    void text(double x, double y, std::string_view text, engine::Color color, double alpha,
              double xscale, double yscale, double angle) override;
    void rect(double x1, double y1, double x2, double y2, engine::Color color, double alpha,
              bool outline) override;
    void line(double x1, double y1, double x2, double y2, engine::Color color, double alpha,
              double width) override;
    void circle(double x, double y, double radius, engine::Color color, double alpha,
                bool outline) override;
    void set_blend(engine::BlendMode mode) override;
    void preload(engine::SpriteId sprite) override { atlas_.want(sprite); }

    int surface_create(int w, int h) override;
    void surface_free(int surface) override;
    bool surface_exists(int surface) const override;
    void surface_target(int surface) override;
    void surface_clear(engine::Color color, double alpha) override;
    void surface_draw(int surface, double x, double y, double xscale, double yscale,
                      engine::Color tint, double alpha) override;

  private:
    // Room or screen pixels to pixels of the current target.
    struct Mapping {
        double left = 0, top = 0, sx = 1, sy = 1;
    };
    // A textured rectangle of `width` x `height` drawing pixels, turned about its origin.
    struct Quad {
        SDL_Texture* texture;
        SDL_Rect source;
        double width, height, origin_x, origin_y;
        bool opaque = false;  // nothing under it shows through at full opacity
        bool kept = false;    // the texture lives as long as the canvas
    };
    // A picture stretched once to a size, kept to be drawn at that size unstretched.
    struct Stretched {
        SDL_Texture* from;
        SDL_Rect source;
        int w, h;
        SDL_Texture* texture;
    };

    Mapping mapping() const;
    SDL_FPoint to_target(double x, double y) const;
    SDL_FPoint target_size() const;
    bool on_target(const SDL_FRect& box) const;
    SDL_BlendMode sdl_blend() const;
    bool letterboxed() const;
    bool unseen() const { return unseen_ && target_ == 0; }
    void draw(const Quad& quad, double x, double y, double xscale, double yscale, double angle,
              engine::Color tint, double alpha);
    void set_draw_colour(engine::Color color, double alpha);
    void fill(engine::Color color, double alpha);
    SDL_Texture* surface(int id) const;
    SDL_Texture* as_shade(SDL_Texture* texture, int w, int h);
    SDL_Texture* stretched(const Quad& quad, int w, int h);
    bool darken_screen(int w, int h, double x, double y, double xscale, double yscale);
    SDL_Texture* stretched_shade(int w, int h, double xscale, double yscale);
    SDL_Texture* enlarged_shade(int w, int h, int factor);

    SDL_Renderer* renderer_;
    SpriteAtlas& atlas_;
    TextCache& texts_;
    Mapping view_;
    bool in_view_ = false;
    bool unseen_ = false;  // this frame will not be shown
    engine::BlendMode blend_ = engine::BlendMode::Normal;
    SDL_BlendMode subtract_;
    bool subtract_supported_ = false;
    bool software_ = false;                   // the renderer draws with the processor
    SDL_Texture* shade_ = nullptr;            // a grey surface as black over the screen, there
    SDL_Texture* shade_stretched_ = nullptr;  // that black stretched to the screen's size
    SDL_Texture* shade_enlarged_ = nullptr;   // the same, enlarged a whole number of times
    std::vector<std::uint16_t> shade_rows_[2];
    std::vector<Uint32> shade_pixels_;
    std::vector<Uint32> shade_row_;    // one row of the veil's darkness, weighed between two
    std::vector<Uint32> screen_grey_;  // the grey each pixel of a screen row is multiplied by
    std::vector<Stretched> stretched_;
    std::vector<SDL_Texture*> surfaces_;  // by id - 1; null once freed (ids are not reused)
    int target_ = 0;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
