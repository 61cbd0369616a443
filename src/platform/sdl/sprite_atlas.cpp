/*
 * Decodes sprite art from files and hands out its frames as textures, each with the rectangle to
 * draw from. Small frames share pages filled by a ShelfPacker, while a sprite with a larger frame
 * gets a texture per frame. A sprite is loaded when frame() first asks for it, or in a batch with
 * others queued by want(), which the next frame() call loads first. Either way `tried` is set
 * before decoding, so unreadable art is not attempted again on each draw. The entries of loaded_
 * run parallel to the registry given to set_sprites.
 */
#include "platform/sdl/sprite_atlas.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <thread>
#include <utility>

namespace platform {

namespace {

// A page holds the small pictures of a few rooms; larger ones would mostly stay empty.
constexpr int kLargestPage = 1024;
constexpr int kLargeSide = 256;  // a frame wider or taller has a texture of its own
constexpr int kBorder = 1;

// Reads the fourth byte of each pixel, which is alpha in RGBA32 on either byte order. Rows are
// stepped by pitch because a surface may pad them.
bool all_opaque(const SDL_Surface* image) {
    for (int y = 0; y < image->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
        for (int x = 0; x < image->w; ++x)
            if (row[4 * x + 3] != 255) return false;
    }
    return true;
}

bool is_svg(const std::string& file) {
    if (file.size() < 4) return false;
    std::string ext = file.substr(file.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return ext == ".svg";
}

// Takes ownership of `surface`: it comes back as it is or is freed once converted, so the caller
// frees just the result. Null passes through.
SDL_Surface* as_rgba(SDL_Surface* surface) {
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return converted;
}

// A copy of part of `image` with its edge pixels repeated one pixel outward, so that a frame
// scaled with filtering never blends in its neighbour in the page.
SDL_Surface* with_border(SDL_Surface* image, const SDL_Rect& part) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, part.w + 2 * kBorder, part.h + 2 * kBorder,
                                                      32, SDL_PIXELFORMAT_RGBA32);
    if (!out) return nullptr;
    auto* src = static_cast<const std::uint8_t*>(image->pixels);
    auto* dst = static_cast<std::uint8_t*>(out->pixels);
    for (int y = 0; y < out->h; ++y) {
        // Clamping makes the border: for a part 32 high, output rows 0 and 1 both copy its row 0,
        // and rows 32 and 33 both copy row 31.
        const int sy = part.y + std::clamp(y - kBorder, 0, part.h - 1);
        const auto* src_row = src + sy * image->pitch;
        auto* dst_row = dst + y * out->pitch;
        for (int x = 0; x < out->w; ++x) {
            const int sx = part.x + std::clamp(x - kBorder, 0, part.w - 1);
            std::memcpy(dst_row + 4 * x, src_row + 4 * sx, 4);
        }
    }
    return out;
}

}  // namespace

SpriteAtlas::SpriteAtlas(SDL_Renderer* renderer, std::string assets_dir)
    : renderer_(renderer), assets_dir_(std::move(assets_dir)) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    page_size_ = kLargestPage;
    if (info.max_texture_width > 0) page_size_ = std::min(page_size_, info.max_texture_width);
    if (info.max_texture_height > 0) page_size_ = std::min(page_size_, info.max_texture_height);
}

SpriteAtlas::~SpriteAtlas() {
    for (auto& page : pages_) SDL_DestroyTexture(page.texture);
    // Frames on a page share the page's texture, destroyed just above; only large sprites have a
    // texture to destroy for each frame.
    for (const Loaded& l : loaded_)
        if (l.large)
            for (const Frame& f : l.frames) SDL_DestroyTexture(f.texture);
}

void SpriteAtlas::set_sprites(const engine::SpriteRegistry& sprites) {
    sprites_ = sprites;
    loaded_.assign(std::size_t(sprites_.size()), Loaded{});
}

const engine::SpriteInfo* SpriteAtlas::info(engine::SpriteId sprite) const {
    return sprites_.valid(sprite) ? &sprites_.get(sprite) : nullptr;
}

const SpriteAtlas::Frame* SpriteAtlas::frame(engine::SpriteId sprite, int frame) {
    if (!wanted_.empty()) load_wanted();
    if (!sprites_.valid(sprite)) return nullptr;
    Loaded& loaded = loaded_[std::size_t(sprite)];
    if (!loaded.tried) load(sprite);
    if (loaded.frames.empty()) return nullptr;
    const int count = int(loaded.frames.size());
    // Wraps a frame number into range, negative ones too: with 4 frames, 5 gives 1, and -1 gives
    // (-1 + 4) % 4 = 3.
    return &loaded.frames[std::size_t(((frame % count) + count) % count)];
}

SDL_Surface* SpriteAtlas::decode(const std::string& file, int width, int height) const {
    const std::string path = assets_dir_.empty() ? file : assets_dir_ + "/" + file;
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) return nullptr;
    // An SVG is rasterised at the size asked for; other formats keep the size in the file. Neither
    // call closes the stream, hence the SDL_RWclose below.
    SDL_Surface* image = is_svg(file) ? IMG_LoadSizedSVG_RW(rw, width, height) : IMG_Load_RW(rw, 0);
    SDL_RWclose(rw);
    return as_rgba(image);
}

// Art comes as one file per frame or as a single strip of equal frames side by side; another
// number of files gives an empty list. One failed frame frees the rest, since callers take an
// empty list as failure. The caller owns the surfaces.
std::vector<SDL_Surface*> SpriteAtlas::decode_frames(const engine::SpriteInfo& info) const {
    std::vector<SDL_Surface*> frames;
    const int count = std::max(info.frames, 1);
    auto fail = [&] {
        for (auto* f : frames) SDL_FreeSurface(f);
        frames.clear();
        return frames;
    };
    if (int(info.files.size()) == count) {
        for (const auto& file : info.files) {
            SDL_Surface* image = decode(file, info.width, info.height);
            if (!image) return fail();
            frames.push_back(with_border(image, SDL_Rect{0, 0, image->w, image->h}));
            SDL_FreeSurface(image);
            if (!frames.back()) return fail();
        }
        return frames;
    }
    if (info.files.size() != 1) return frames;
    SDL_Surface* strip = decode(info.files[0], info.width * count, info.height);
    if (!strip) return frames;
    // Whole division drops leftover columns: a strip 130 wide with 4 frames gives 32 each and
    // leaves 2 unused. A strip narrower than its frame count gives 0, which ends as a failure.
    const int w = strip->w / count;
    for (int i = 0; i < count && w > 0; ++i) {
        frames.push_back(with_border(strip, SDL_Rect{i * w, 0, w, strip->h}));
        if (!frames.back()) break;
    }
    SDL_FreeSurface(strip);
    if (frames.empty() || !frames.back()) return fail();
    return frames;
}

void SpriteAtlas::want(engine::SpriteId sprite) {
    if (sprites_.valid(sprite) && !loaded_[std::size_t(sprite)].tried) wanted_.push_back(sprite);
}

// Rasterising is most of a room's start: the pictures are decoded side by side, then placed
// in the order they were wanted, as they would have been one by one.
void SpriteAtlas::load_wanted() {
    std::vector<engine::SpriteId> wanted;
    // Setting `tried` while the list is built drops repeats, so a sprite queued twice is decoded
    // and placed once.
    for (engine::SpriteId s : std::exchange(wanted_, {}))
        if (!loaded_[std::size_t(s)].tried) {
            loaded_[std::size_t(s)].tried = true;
            wanted.push_back(s);
        }
    struct Decoded {
        std::vector<SDL_Surface*> frames;
        std::string error;  // SDL's errors are each thread's own
    };
    std::vector<Decoded> decoded(wanted.size());
    std::atomic<std::size_t> next{0};
    // Each worker takes the next index from the shared counter until they run out. An index goes
    // to one thread, so each slot of `decoded` has a single writer and needs no lock.
    auto work = [&] {
        for (std::size_t i; (i = next++) < wanted.size();) {
            decoded[i].frames = decode_frames(sprites_.get(wanted[i]));
            if (decoded[i].frames.empty()) decoded[i].error = SDL_GetError();
        }
    };
    // Up to three helpers besides this thread: 8 hardware threads give 3, 2 give 1, and 1 or an
    // unknown count (0) gives none. The loop also starts fewer helpers than there are sprites, so
    // 2 sprites get at most one.
    const std::size_t helpers =
        std::min<std::size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, 3);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < helpers && t + 1 < wanted.size(); ++t) threads.emplace_back(work);
    work();
    // Textures are made after the join, on this thread alone, as an SDL renderer is not to be used
    // from several threads.
    for (std::thread& t : threads) t.join();
    for (std::size_t i = 0; i < wanted.size(); ++i)
        place_frames(wanted[i], std::move(decoded[i].frames), decoded[i].error);
}

void SpriteAtlas::load(engine::SpriteId sprite) {
    loaded_[std::size_t(sprite)].tried = true;
    std::vector<SDL_Surface*> frames = decode_frames(sprites_.get(sprite));
    const std::string error = frames.empty() ? SDL_GetError() : "";
    place_frames(sprite, std::move(frames), error);
}

void SpriteAtlas::place_frames(engine::SpriteId sprite, std::vector<SDL_Surface*> frames,
                               const std::string& error) {
    Loaded& loaded = loaded_[std::size_t(sprite)];
    const engine::SpriteInfo& info = sprites_.get(sprite);
    if (frames.empty()) {
        std::fprintf(stderr, "cerejeira: cannot read the art of sprite %s: %s\n", info.name.c_str(),
                     error.c_str());
        return;
    }
    // Measured without the border, so a side of 256 is still small and 257 is large. One such
    // frame makes the whole sprite large.
    loaded.large = std::any_of(frames.begin(), frames.end(), [](const SDL_Surface* f) {
        return f->w - 2 * kBorder > kLargeSide || f->h - 2 * kBorder > kLargeSide;
    });
    for (SDL_Surface* f : frames) {
        Frame placed = place(f, loaded.large);
        placed.opaque = all_opaque(f);
        SDL_FreeSurface(f);
        if (!placed.texture) {
            std::fprintf(stderr, "cerejeira: no room for sprite %s: %s\n", info.name.c_str(),
                         SDL_GetError());
            loaded.frames.clear();
            return;
        }
        loaded.frames.push_back(placed);
    }
}

SpriteAtlas::Page* SpriteAtlas::new_page() {
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                             SDL_TEXTUREACCESS_STATIC, page_size_, page_size_);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    pages_.push_back(Page{texture, ShelfPacker(page_size_, page_size_)});
    return &pages_.back();
}

// Fails in two ways that place tells apart: nothing means the page has no room, so the next page
// is tried; an empty Frame means the upload failed, and place returns it without trying further
// pages.
std::optional<SpriteAtlas::Frame> SpriteAtlas::put(Page& page, SDL_Surface* frame) {
    auto spot = page.packer.place(frame->w, frame->h);
    if (!spot) return {};
    const SDL_Rect at{spot->x, spot->y, frame->w, frame->h};
    if (SDL_UpdateTexture(page.texture, &at, frame->pixels, frame->pitch) != 0) return Frame{};
    // The rectangle handed out leaves the border off: a 34 x 34 surface put at (0, 0) gives 32 x
    // 32 at (1, 1).
    return Frame{page.texture,
                 SDL_Rect{at.x + kBorder, at.y + kBorder, at.w - 2 * kBorder, at.h - 2 * kBorder}};
}

SpriteAtlas::Frame SpriteAtlas::place(SDL_Surface* frame, bool large) {
    if (large || frame->w > page_size_ || frame->h > page_size_) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, frame);
        if (!texture) return {};
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        return Frame{texture,
                     SDL_Rect{kBorder, kBorder, frame->w - 2 * kBorder, frame->h - 2 * kBorder}};
    }
    for (auto& page : pages_)
        if (auto placed = put(page, frame)) return *placed;
    Page* page = new_page();
    if (!page) return {};
    return put(*page, frame).value_or(Frame{});
}

}  // namespace platform
