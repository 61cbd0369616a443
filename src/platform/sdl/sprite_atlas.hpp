#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sprites.hpp"
#include "platform/sdl/shelf_packer.hpp"

namespace platform {

// The sprites' art on the graphics card, packed into a few large textures so that a frame
// of many sprites is drawn from few of them. A sprite's art is decoded the first time it is
// drawn (or preloaded): SVG rasterised at the manifest's size, PNG as it is. Large pictures
// (backgrounds) have textures of their own, of their own size, rather than mostly empty
// pages.
class SpriteAtlas {
  public:
    struct Frame {
        SDL_Texture* texture = nullptr;
        SDL_Rect source{};    // the frame's pixels in that texture
        bool opaque = false;  // every pixel fully opaque: drawn over, nothing shows through
    };

    SpriteAtlas(SDL_Renderer* renderer, std::string assets_dir);
    ~SpriteAtlas();
    SpriteAtlas(const SpriteAtlas&) = delete;
    SpriteAtlas& operator=(const SpriteAtlas&) = delete;

    void set_sprites(const engine::SpriteRegistry& sprites);
    const engine::SpriteInfo* info(engine::SpriteId sprite) const;
    // Frame numbers wrap around the sprite's frame count. Nothing if the art cannot be read
    // (said once on standard error).
    const Frame* frame(engine::SpriteId sprite, int frame);
    // Decoded before the next frame is looked up, together with the others wanted by then,
    // on a few threads at once.
    void want(engine::SpriteId sprite);

  private:
    struct Page {
        SDL_Texture* texture;
        ShelfPacker packer;
    };
    struct Loaded {
        bool tried = false;
        bool large = false;  // its frames have textures of their own
        std::vector<Frame> frames;
    };

    void load(engine::SpriteId sprite);
    void load_wanted();
    void place_frames(engine::SpriteId sprite, std::vector<SDL_Surface*> frames,
                      const std::string& error);
    std::vector<SDL_Surface*> decode_frames(const engine::SpriteInfo& info) const;
    SDL_Surface* decode(const std::string& file, int width, int height) const;
    Frame place(SDL_Surface* frame, bool large);
    std::optional<Frame> put(Page& page, SDL_Surface* frame);
    Page* new_page();

    SDL_Renderer* renderer_;
    std::string assets_dir_;
    int page_size_;
    engine::SpriteRegistry sprites_;
    std::vector<Loaded> loaded_;
    std::vector<Page> pages_;
    std::vector<engine::SpriteId> wanted_;
};

}  // namespace platform
