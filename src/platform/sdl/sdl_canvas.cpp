#include "platform/sdl/sdl_canvas.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

namespace platform {

namespace {

Uint8 alpha_byte(double alpha) {
    return Uint8(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

SDL_Color sdl_colour(engine::Color c, double alpha) {
    return {c.r, c.g, c.b, alpha_byte(alpha)};
}

// Enough sides that the polygon strays less than half a pixel from the circle.
int sides_for(double radius) {
    if (radius <= 1) return 12;
    const double sides = std::numbers::pi / std::acos(1 - 0.5 / radius);
    return std::clamp(int(std::ceil(sides)), 12, 256);
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, SpriteAtlas& atlas, TextCache& texts)
    : renderer_(renderer), atlas_(atlas), texts_(texts) {
    // Lights cut holes in a darkness veil: colour and opacity both go down.
    subtract_ = SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_SRC_ALPHA, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDOPERATION_REV_SUBTRACT, SDL_BLENDFACTOR_ONE,
                                           SDL_BLENDFACTOR_ONE, SDL_BLENDOPERATION_REV_SUBTRACT);
    subtract_supported_ = SDL_SetRenderDrawBlendMode(renderer_, subtract_) == 0;
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SdlCanvas::~SdlCanvas() {
    SDL_SetRenderTarget(renderer_, nullptr);
    if (shade_) SDL_DestroyTexture(shade_);
    if (shade_stretched_) SDL_DestroyTexture(shade_stretched_);
    for (const Stretched& s : stretched_) SDL_DestroyTexture(s.texture);
    if (shade_enlarged_) SDL_DestroyTexture(shade_enlarged_);
    for (SDL_Texture* s : surfaces_)
        if (s) SDL_DestroyTexture(s);
}

void SdlCanvas::begin_frame(engine::Color clear, bool shown) {
    surface_target(0);
    in_view_ = false;
    blend_ = engine::BlendMode::Normal;
    unseen_ = !shown;
    if (unseen_) return;
    // A clear costs the rasteriser next to nothing, a filled rectangle a pass over every pixel:
    // only a letterbox, which stays black, needs the rectangle.
    if (!letterboxed()) {
        SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
        SDL_RenderClear(renderer_);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    fill(clear, 1);
}

bool SdlCanvas::letterboxed() const {
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) return true;
    return w != kScreenWidth || h != kScreenHeight;
}

void SdlCanvas::set_view(const engine::Rect& view) {
    if (view.w <= 0 || view.h <= 0) return;
    view_ = Mapping{view.x, view.y, kScreenWidth / view.w, kScreenHeight / view.h};
    in_view_ = true;
}

void SdlCanvas::set_screen_space() {
    in_view_ = false;
}

SdlCanvas::Mapping SdlCanvas::mapping() const {
    return target_ == 0 && in_view_ ? view_ : Mapping{};
}

SDL_FPoint SdlCanvas::to_target(double x, double y) const {
    const Mapping m = mapping();
    return {float((x - m.left) * m.sx), float((y - m.top) * m.sy)};
}

SDL_FPoint SdlCanvas::target_size() const {
    if (SDL_Texture* s = surface(target_)) {
        int w = 0, h = 0;
        SDL_QueryTexture(s, nullptr, nullptr, &w, &h);
        return {float(w), float(h)};
    }
    return {float(kScreenWidth), float(kScreenHeight)};
}

bool SdlCanvas::on_target(const SDL_FRect& box) const {
    const SDL_FPoint size = target_size();
    return box.x < size.x && box.y < size.y && box.x + box.w > 0 && box.y + box.h > 0;
}

SDL_BlendMode SdlCanvas::sdl_blend() const {
    switch (blend_) {
        case engine::BlendMode::Add:
            return SDL_BLENDMODE_ADD;
        case engine::BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case engine::BlendMode::Subtract:
            // Where the renderer cannot subtract, lights at least still show as light.
            return subtract_supported_ ? subtract_ : SDL_BLENDMODE_ADD;
        default:
            return SDL_BLENDMODE_BLEND;
    }
}

void SdlCanvas::set_blend(engine::BlendMode mode) {
    blend_ = mode;
}

void SdlCanvas::draw(const Quad& quad, double x, double y, double xscale, double yscale,
                     double angle, engine::Color tint, double alpha) {
    if (unseen()) return;
    const Mapping m = mapping();
    const double sx = xscale * m.sx, sy = yscale * m.sy;
    const double w = quad.width * std::abs(sx), h = quad.height * std::abs(sy);
    if (w <= 0 || h <= 0 || alpha <= 0) return;
    // A flipped quad turns about the same point of the picture, now at the other side.
    const double cx = (sx >= 0 ? quad.origin_x : quad.width - quad.origin_x) * std::abs(sx);
    const double cy = (sy >= 0 ? quad.origin_y : quad.height - quad.origin_y) * std::abs(sy);
    const SDL_FPoint at = to_target(x, y);
    const SDL_FRect dst{float(at.x - cx), float(at.y - cy), float(w), float(h)};
    if (angle == 0) {
        if (!on_target(dst)) return;
    } else {
        const double reach = std::hypot(std::max(cx, w - cx), std::max(cy, h - cy));
        const SDL_FRect turned{float(at.x - reach), float(at.y - reach), float(2 * reach),
                               float(2 * reach)};
        if (!on_target(turned)) return;
    }
    const int flip = (sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (sy < 0 ? SDL_FLIP_VERTICAL : 0);
    // The software renderer stretches a picture it blends into a new picture of its own each
    // time; the lights of a veil, drawn small onto its surface every frame, are stretched once.
    const SDL_Point size{int(dst.w), int(dst.h)};
    SDL_Texture* kept = nullptr;
    if (software_ && target_ != 0 && quad.kept && angle == 0 && flip == SDL_FLIP_NONE &&
        (size.x != quad.source.w || size.y != quad.source.h))
        kept = stretched(quad, size.x, size.y);
    SDL_Texture* texture = kept ? kept : quad.texture;
    SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
    const Uint8 opacity = alpha_byte(alpha);
    SDL_SetTextureAlphaMod(texture, opacity);
    // An opaque picture at full opacity replaces what is under it: blending would read every
    // pixel under it only to weigh it by nothing.
    const bool covers = quad.opaque && opacity == 255 && blend_ == engine::BlendMode::Normal;
    SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : sdl_blend());
    if (kept) {
        const SDL_FRect at_size{dst.x, dst.y, float(size.x), float(size.y)};
        SDL_RenderCopyF(renderer_, kept, nullptr, &at_size);
        return;
    }
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, quad.texture, &quad.source, &dst);
        return;
    }
    const SDL_FPoint centre{float(cx), float(cy)};
    // The game turns counter-clockwise; SDL turns clockwise on a y-down screen.
    SDL_RenderCopyExF(renderer_, quad.texture, &quad.source, &dst, -angle, &centre,
                      SDL_RendererFlip(flip));
}

void SdlCanvas::sprite(engine::SpriteId sprite, int frame, double x, double y, double xscale,
                       double yscale, double angle, engine::Color tint, double alpha) {
    const engine::SpriteInfo* info = atlas_.info(sprite);
    if (!info) return;
    const SpriteAtlas::Frame* art = atlas_.frame(sprite, frame);
    if (!art) return;
    // A manifest without a size draws the art at its own.
    const double w = info->width > 0 ? info->width : art->source.w;
    const double h = info->height > 0 ? info->height : art->source.h;
    draw(Quad{art->texture, art->source, w, h, info->origin_x, info->origin_y, art->opaque, true},
         x, y, xscale, yscale, angle, tint, alpha);
}

void SdlCanvas::sprite_part(engine::SpriteId sprite, int frame, double left, double top, double w,
                            double h, double x, double y, double xscale, double yscale,
                            engine::Color tint, double alpha) {
    const engine::SpriteInfo* info = atlas_.info(sprite);
    if (!info || info->width <= 0 || info->height <= 0) return;
    const SpriteAtlas::Frame* art = atlas_.frame(sprite, frame);
    if (!art) return;
    const double l = std::max(left, 0.0), t = std::max(top, 0.0);
    const double r = std::min(left + w, double(info->width));
    const double b = std::min(top + h, double(info->height));
    if (r <= l || b <= t) return;
    // The art may have more or fewer pixels than the manifest says (a PNG is used as it is).
    const double px = double(art->source.w) / info->width;
    const double py = double(art->source.h) / info->height;
    const SDL_Rect source{art->source.x + int(std::lround(l * px)),
                          art->source.y + int(std::lround(t * py)), int(std::lround((r - l) * px)),
                          int(std::lround((b - t) * py))};
    if (source.w <= 0 || source.h <= 0) return;
    draw(Quad{art->texture, source, r - l, b - t, 0, 0, art->opaque, true}, x + (l - left) * xscale,
         y + (t - top) * yscale, xscale, yscale, 0, tint, alpha);
}

void SdlCanvas::text(double x, double y, std::string_view text, engine::Color color, double alpha,
                     double xscale, double yscale, double angle) {
    const TextCache::Text* rendered = texts_.get(text, color);
    if (!rendered) return;
    const double w = rendered->width, h = rendered->height;
    draw(Quad{rendered->texture, SDL_Rect{0, 0, rendered->width, rendered->height}, w, h, w / 2,
              h / 2},
         x, y, xscale, yscale, angle, engine::kWhite, alpha);
}

void SdlCanvas::set_draw_colour(engine::Color color, double alpha) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha_byte(alpha));
    SDL_SetRenderDrawBlendMode(renderer_, sdl_blend());
}

void SdlCanvas::fill(engine::Color color, double alpha) {
    if (unseen()) return;
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha_byte(alpha));
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    const SDL_FPoint size = target_size();
    const SDL_FRect all{0, 0, size.x, size.y};
    SDL_RenderFillRectF(renderer_, &all);
}

void SdlCanvas::rect(double x1, double y1, double x2, double y2, engine::Color color, double alpha,
                     bool outline) {
    if (alpha <= 0 || unseen()) return;
    const SDL_FPoint a = to_target(std::min(x1, x2), std::min(y1, y2));
    const SDL_FPoint b = to_target(std::max(x1, x2), std::max(y1, y2));
    const SDL_FRect box{a.x, a.y, b.x - a.x, b.y - a.y};
    if (box.w <= 0 || box.h <= 0 || !on_target(box)) return;
    set_draw_colour(color, alpha);
    if (outline)
        SDL_RenderDrawRectF(renderer_, &box);
    else
        SDL_RenderFillRectF(renderer_, &box);
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, engine::Color color, double alpha,
                     double width) {
    if (alpha <= 0 || unseen()) return;
    const Mapping m = mapping();
    const SDL_FPoint a = to_target(x1, y1), b = to_target(x2, y2);
    const double thickness = width * (m.sx + m.sy) / 2;
    set_draw_colour(color, alpha);
    const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
    if (thickness <= 1 || length == 0) {
        SDL_RenderDrawLineF(renderer_, a.x, a.y, b.x, b.y);
        return;
    }
    const float nx = float(-dy / length * thickness / 2), ny = float(dx / length * thickness / 2);
    const SDL_Color c = sdl_colour(color, alpha);
    vertices_ = {{{a.x + nx, a.y + ny}, c, {0, 0}},
                 {{b.x + nx, b.y + ny}, c, {0, 0}},
                 {{b.x - nx, b.y - ny}, c, {0, 0}},
                 {{a.x - nx, a.y - ny}, c, {0, 0}}};
    indices_ = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

void SdlCanvas::circle(double x, double y, double radius, engine::Color color, double alpha,
                       bool outline) {
    if (alpha <= 0 || radius <= 0 || unseen()) return;
    const Mapping m = mapping();
    const SDL_FPoint c = to_target(x, y);
    const double rx = radius * m.sx, ry = radius * m.sy;
    const SDL_FRect box{float(c.x - rx - 1), float(c.y - ry - 1), float(2 * rx + 2),
                        float(2 * ry + 2)};
    if (!on_target(box)) return;
    set_draw_colour(color, alpha);
    const SDL_Color colour = sdl_colour(color, alpha);
    const int sides = sides_for(std::max(rx, ry));
    vertices_.clear();
    indices_.clear();
    auto at = [&](int i, double grow) {
        const double a = 2 * std::numbers::pi * i / sides;
        return SDL_FPoint{float(c.x + (rx + grow) * std::cos(a)),
                          float(c.y + (ry + grow) * std::sin(a))};
    };
    if (outline) {
        // A ring one pixel wide on the circle's edge.
        for (int i = 0; i < sides; ++i) {
            vertices_.push_back({at(i, -0.5), colour, {0, 0}});
            vertices_.push_back({at(i, 0.5), colour, {0, 0}});
            const int inner = 2 * i, outer = 2 * i + 1;
            const int next_inner = 2 * ((i + 1) % sides), next_outer = next_inner + 1;
            indices_.insert(indices_.end(),
                            {inner, outer, next_outer, inner, next_outer, next_inner});
        }
    } else {
        vertices_.push_back({c, colour, {0, 0}});
        for (int i = 0; i < sides; ++i) {
            vertices_.push_back({at(i, 0), colour, {0, 0}});
            indices_.insert(indices_.end(), {0, 1 + i, 1 + (i + 1) % sides});
        }
    }
    SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), int(vertices_.size()), indices_.data(),
                       int(indices_.size()));
}

SDL_Texture* SdlCanvas::stretched(const Quad& quad, int w, int h) {
    constexpr std::size_t kMost = 64;  // a veil's lights come in a few sizes
    if (w <= 0 || h <= 0) return nullptr;
    for (const Stretched& s : stretched_)
        if (s.from == quad.texture && s.w == w && s.h == h && s.source.x == quad.source.x &&
            s.source.y == quad.source.y && s.source.w == quad.source.w &&
            s.source.h == quad.source.h)
            return s.texture;
    if (stretched_.size() >= kMost) {
        SDL_DestroyTexture(stretched_.front().texture);
        stretched_.erase(stretched_.begin());
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) return nullptr;
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetRenderTarget(renderer_, texture);
    SDL_SetTextureBlendMode(quad.texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(quad.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(quad.texture, 255);
    SDL_RenderCopy(renderer_, quad.texture, &quad.source, nullptr);
    SDL_SetRenderTarget(renderer_, surface(target_));
    stretched_.push_back({quad.texture, quad.source, w, h, texture});
    return texture;
}

SDL_Texture* SdlCanvas::surface(int id) const {
    if (id < 1 || id > int(surfaces_.size())) return nullptr;
    return surfaces_[std::size_t(id - 1)];
}

int SdlCanvas::surface_create(int w, int h) {
    if (w <= 0 || h <= 0) return -1;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!texture) return -1;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    surfaces_.push_back(texture);
    const int id = int(surfaces_.size());
    // A new surface starts fully transparent, whatever the card left in its memory.
    const int previous = target_;
    surface_target(id);
    surface_clear(engine::kBlack, 0);
    surface_target(previous);
    return id;
}

void SdlCanvas::surface_free(int id) {
    SDL_Texture* texture = surface(id);
    if (!texture) return;
    if (target_ == id) surface_target(0);
    SDL_DestroyTexture(texture);
    surfaces_[std::size_t(id - 1)] = nullptr;
}

bool SdlCanvas::surface_exists(int id) const {
    return surface(id) != nullptr;
}

void SdlCanvas::surface_target(int id) {
    SDL_Texture* texture = surface(id);
    if (id != 0 && !texture) return;
    SDL_SetRenderTarget(renderer_, texture);
    target_ = id;
}

void SdlCanvas::surface_clear(engine::Color color, double alpha) {
    if (target_ == 0) {
        fill(color, alpha);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, alpha_byte(alpha));
    SDL_RenderClear(renderer_);
}

void SdlCanvas::surface_draw(int id, double x, double y, double xscale, double yscale,
                             engine::Color tint, double alpha) {
    SDL_Texture* texture = surface(id);
    if (!texture || id == target_) return;
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    if (software_ && blend_ == engine::BlendMode::Multiply && !unseen() && tint == engine::kWhite)
        if (SDL_Texture* shade = as_shade(texture, w, h)) {
            if (alpha >= 1 && darken_screen(w, h, x, y, xscale, yscale)) return;
            if (SDL_Texture* stretched = stretched_shade(w, h, xscale, yscale)) {
                shade = stretched;
                w = int(std::lround(w * xscale));
                h = int(std::lround(h * yscale));
                xscale = yscale = 1;
            }
            blend_ = engine::BlendMode::Normal;
            draw(Quad{shade, SDL_Rect{0, 0, w, h}, double(w), double(h), 0, 0}, x, y, xscale,
                 yscale, 0, tint, alpha);
            blend_ = engine::BlendMode::Multiply;
            return;
        }
    draw(Quad{texture, SDL_Rect{0, 0, w, h}, double(w), double(h), 0, 0}, x, y, xscale, yscale, 0,
         tint, alpha);
}

// The software renderer multiplies a picture into the screen one pixel and one channel at a
// time, but blends one by its alpha with vector instructions. An opaque grey surface multiplies
// the screen exactly as black at the opposite alpha blended over it, so there it is drawn that
// way: the same picture at a fraction of the cost for a screen-sized veil.
SDL_Texture* SdlCanvas::as_shade(SDL_Texture* texture, int w, int h) {
    shade_pixels_.resize(std::size_t(w) * std::size_t(h));
    SDL_SetRenderTarget(renderer_, texture);
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                           shade_pixels_.data(), w * 4) == 0;
    SDL_SetRenderTarget(renderer_, surface(target_));
    if (!read) return nullptr;
    for (Uint32& p : shade_pixels_) {
        const Uint32 r = (p >> 16) & 0xff;
        if (p >> 24 != 0xff || ((p >> 8) & 0xff) != r || (p & 0xff) != r) return nullptr;
        p = (0xff - r) << 24;
    }
    int sw = 0, sh = 0;
    if (shade_) SDL_QueryTexture(shade_, nullptr, nullptr, &sw, &sh);
    if (sw != w || sh != h) {
        if (shade_) SDL_DestroyTexture(shade_);
        shade_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                   w, h);
        if (!shade_) return nullptr;
        SDL_SetTextureScaleMode(shade_, SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(shade_, nullptr, shade_pixels_.data(), w * 4);
    return shade_;
}

// Stretched and blended in one draw, a picture goes through a whole new surface of the
// stretched size, made, cleared and freed again each time; stretched alone it goes straight
// onto a target kept for it, which is then blended unstretched.
SDL_Texture* SdlCanvas::stretched_shade(int w, int h, double xscale, double yscale) {
    const int sw = int(std::lround(w * xscale)), sh = int(std::lround(h * yscale));
    if (sw <= w || sh <= h || sw != w * xscale || sh != h * yscale) return nullptr;
    for (int factor = 2; factor <= 8; factor *= 2)
        if (xscale == factor && yscale == factor)
            if (SDL_Texture* enlarged = enlarged_shade(w, h, factor)) return enlarged;
    int kw = 0, kh = 0;
    if (shade_stretched_) SDL_QueryTexture(shade_stretched_, nullptr, nullptr, &kw, &kh);
    if (kw != sw || kh != sh) {
        if (shade_stretched_) SDL_DestroyTexture(shade_stretched_);
        for (const Stretched& s : stretched_) SDL_DestroyTexture(s.texture);
        stretched_.clear();
        shade_stretched_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                             SDL_TEXTUREACCESS_TARGET, sw, sh);
        if (!shade_stretched_) return nullptr;
    }
    SDL_SetTextureBlendMode(shade_, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(shade_, 255, 255, 255);
    SDL_SetTextureAlphaMod(shade_, 255);
    SDL_SetRenderTarget(renderer_, shade_stretched_);
    SDL_RenderCopy(renderer_, shade_, nullptr, nullptr);
    SDL_SetRenderTarget(renderer_, surface(target_));
    return shade_stretched_;
}

namespace {

// Where pixel `at` of a picture `size` pixels wide, stretched over `span` pixels from `start`,
// samples it as a smooth stretch does, about pixel centres and held at the edges: between
// `from` and `to`, the weight of `to` in 256ths.
struct Sample {
    int from, to;
    Uint32 weight;
};

Sample sample(int at, double start, double span, int size) {
    const double s = (at + 0.5 - start) * size / span - 0.5;
    const double from = std::floor(s);
    const int i = int(from);
    return {std::clamp(i, 0, size - 1), std::clamp(i + 1, 0, size - 1),
            Uint32(std::lround((s - from) * 256))};
}

}  // namespace

// Even blended by its alpha, a screen-sized veil costs the software renderer a slow pass over
// every pixel of the screen. Its screen is a picture in memory, though: there the veil is
// stretched and multiplied in one pass of our own, a row of the screen at a time, each row's
// greys weighed only when its row of the veil changes. Only a veil drawn straight onto a screen
// of the window's own size is drawn so.
bool SdlCanvas::darken_screen(int w, int h, double x, double y, double xscale, double yscale) {
    if (target_ != 0 || letterboxed()) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    if (!window) return false;
    float scale_x = 0, scale_y = 0;
    SDL_RenderGetScale(renderer_, &scale_x, &scale_y);
    if (scale_x != 1 || scale_y != 1) return false;
    SDL_RenderFlush(renderer_);
    SDL_Surface* screen = SDL_GetWindowSurface(window);
    if (!screen || screen->w != kScreenWidth || screen->h != kScreenHeight ||
        screen->format->BytesPerPixel != 4 || SDL_MUSTLOCK(screen))
        return false;
    const SDL_PixelFormat& f = *screen->format;
    const Uint32 colour = f.Rmask | f.Gmask | f.Bmask;
    const Mapping m = mapping();
    const SDL_FPoint at = to_target(x, y);
    const double span_x = w * xscale * m.sx, span_y = h * yscale * m.sy;
    if (span_x <= 0 || span_y <= 0) return false;
    // The pixels whose centres the stretched veil covers.
    const int left = std::max(0, int(std::ceil(at.x - 0.5)));
    const int right = std::min(screen->w, int(std::ceil(at.x + span_x - 0.5)));
    const int top = std::max(0, int(std::ceil(at.y - 0.5)));
    const int bottom = std::min(screen->h, int(std::ceil(at.y + span_y - 0.5)));
    if (left >= right || top >= bottom) return true;
    // The screen's columns in runs that sample between the same two pixels of the veil.
    struct Run {
        int start, end, from, to;
    };
    std::vector<Run> runs;
    std::vector<Uint32> weights(std::size_t(right - left));
    for (int px = left; px < right; ++px) {
        const Sample s = sample(px, at.x, span_x, w);
        weights[std::size_t(px - left)] = s.weight;
        const int i = px - left;
        if (runs.empty() || runs.back().from != s.from || runs.back().to != s.to)
            runs.push_back({i, i + 1, s.from, s.to});
        else
            runs.back().end = i + 1;
    }
    // Each channel's grey, and 255 (leaving it as it is) for the byte that holds no colour.
    auto greys = [colour](Uint32 dark) { return ((255 - dark) * 0x01010101u & colour) | ~colour; };
    shade_row_.resize(std::size_t(w));
    screen_grey_.resize(weights.size());
    std::vector<Uint32> last_row;
    const std::size_t bytes = weights.size() * 4;
    const auto* grey = reinterpret_cast<const Uint8*>(screen_grey_.data());
    for (int py = top; py < bottom; ++py) {
        const Sample down = sample(py, at.y, span_y, h);
        const Uint32* upper = &shade_pixels_[std::size_t(down.from) * std::size_t(w)];
        const Uint32* lower = &shade_pixels_[std::size_t(down.to) * std::size_t(w)];
        for (int i = 0; i < w; ++i)
            shade_row_[std::size_t(i)] =
                (upper[i] >> 24) * (256 - down.weight) + (lower[i] >> 24) * down.weight;
        if (shade_row_ != last_row) {
            for (const Run& r : runs) {
                const Uint32 a = shade_row_[std::size_t(r.from)], b = shade_row_[std::size_t(r.to)];
                if (a == b) {
                    std::fill(screen_grey_.begin() + r.start, screen_grey_.begin() + r.end,
                              greys((a * 256 + 32768) >> 16));
                    continue;
                }
                for (int i = r.start; i < r.end; ++i) {
                    const Uint32 wt = weights[std::size_t(i)];
                    screen_grey_[std::size_t(i)] = greys((a * (256 - wt) + b * wt + 32768) >> 16);
                }
            }
            last_row = shade_row_;
        }
        // Channel by channel, `c` * `grey` / 255 rounded: a loop the compiler turns into
        // vector instructions.
        Uint8* row = static_cast<Uint8*>(screen->pixels) + std::ptrdiff_t(py) * screen->pitch +
                     std::ptrdiff_t(left) * 4;
        for (std::size_t j = 0; j < bytes; ++j) {
            const unsigned v = unsigned(row[j]) * grey[j] + 128;
            row[j] = Uint8((v + (v >> 8)) >> 8);
        }
    }
    return true;
}

// Enlarged two, four or eight times, each pixel of the stretch lies at one of a few fixed
// fractions between two of the veil's (sixteenths, eight times): the veil's opacity is
// interpolated once along each row, then between rows, in 16-bit integers eight at a time,
// straight into the texture's pixels. SDL's general stretch works out every pixel's position
// and all four channels anew.
namespace {

// Eight 16-bit lanes: the most a veil's opacity needs, eight times enlarged (255 x 16 x 16).
typedef std::uint16_t Lanes __attribute__((vector_size(16)));

}  // namespace

SDL_Texture* SdlCanvas::enlarged_shade(int w, int h, int factor) {
    const int sw = w * factor, sh = h * factor;
    int kw = 0, kh = 0;
    if (shade_enlarged_) SDL_QueryTexture(shade_enlarged_, nullptr, nullptr, &kw, &kh);
    if (kw != sw || kh != sh) {
        if (shade_enlarged_) SDL_DestroyTexture(shade_enlarged_);
        shade_enlarged_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_STREAMING, sw, sh);
        if (!shade_enlarged_) return nullptr;
    }
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(shade_enlarged_, nullptr, &pixels, &pitch) != 0) return nullptr;
    // Pixel j of a run of `factor` sits (2j + 1 - factor) / (2 factor) of a pixel from the
    // veil's pixel the run enlarges: weights in units of 2 factor.
    const int unit = 2 * factor;
    auto source_and_weight = [&](int i, int n) {
        const int k = i / factor, offset = 2 * (i % factor) + 1 - factor;
        const int low = offset < 0 ? k - 1 : k;
        const int weight = offset < 0 ? offset + unit : offset;
        return std::array<int, 3>{std::clamp(low, 0, n - 1), std::clamp(low + 1, 0, n - 1), weight};
    };
    for (auto& row : shade_rows_) row.resize(std::size_t(sw));
    int rows_of = -1;  // the veil's row held in shade_rows_[0]; [1] holds the next one
    auto widen = [&](int y, std::vector<std::uint16_t>& out) {
        const Uint32* in = shade_pixels_.data() + std::size_t(y) * std::size_t(w);
        for (int x = 0; x < sw; ++x) {
            const auto [a, b, weight] = source_and_weight(x, w);
            out[std::size_t(x)] =
                std::uint16_t((in[a] >> 24) * (unit - weight) + (in[b] >> 24) * weight);
        }
    };
    int shift = 0;  // unit * unit is 1 << shift
    while ((1 << shift) < unit * unit) ++shift;
    const auto half = std::uint16_t(1 << (shift - 1));
    for (int y = 0; y < sh; ++y) {
        const auto [top, bottom, weight] = source_and_weight(y, h);
        if (rows_of != top) {
            widen(top, shade_rows_[0]);
            widen(bottom, shade_rows_[1]);
            rows_of = top;
        }
        const std::uint16_t* r0 = shade_rows_[0].data();
        const std::uint16_t* r1 = shade_rows_[1].data();
        auto* out = reinterpret_cast<Uint32*>(static_cast<std::uint8_t*>(pixels) +
                                              std::size_t(y) * std::size_t(pitch));
        const auto w0 = std::uint16_t(unit - weight), w1 = std::uint16_t(weight);
        int x = 0;
        for (; x + 8 <= sw; x += 8) {
            Lanes a, b;
            std::memcpy(&a, r0 + x, sizeof a);
            std::memcpy(&b, r1 + x, sizeof b);
            const Lanes alpha = (a * w0 + b * w1 + half) >> shift;
            for (int i = 0; i < 8; ++i) out[x + i] = Uint32(alpha[i]) << 24;
        }
        for (; x < sw; ++x) out[x] = Uint32((r0[x] * w0 + r1[x] * w1 + half) >> shift) << 24;
    }
    SDL_UnlockTexture(shade_enlarged_);
    return shade_enlarged_;
}

}  // namespace platform
