/*
 * Loads a picture through SDL_image into tightly packed RGBA bytes and reads single pixels from
 * them. On failure read_png() sets the error and leaves the image as it was.
 */
#include "platform/sdl/png_image.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

namespace platform {

// The caller keeps x and y inside the picture; nothing is checked. In a picture 10 wide, pixel (3,
// 2) starts at byte 4 * 23 = 92.
engine::Color PngImage::at(int x, int y) const {
    const std::size_t i = 4 * (std::size_t(y) * std::size_t(width) + std::size_t(x));
    return engine::Color{rgba[i], rgba[i + 1], rgba[i + 2]};
}

std::uint8_t PngImage::alpha_at(int x, int y) const {
    return rgba[4 * (std::size_t(y) * std::size_t(width) + std::size_t(x)) + 3];
}

bool read_png(const std::string& path, PngImage& image, std::string& error) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) {
        error = "cannot read " + path + ": " + IMG_GetError();
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + path + ": " + SDL_GetError();
        return false;
    }
    image.width = rgba->w;
    image.height = rgba->h;
    image.rgba.resize(std::size_t(rgba->w) * std::size_t(rgba->h) * 4);
    // Copied row by row because a surface's pitch may exceed its width times 4.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(image.rgba.data() + std::size_t(y) * std::size_t(rgba->w) * 4,
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    std::size_t(rgba->w) * 4);
    SDL_FreeSurface(rgba);
    return true;
}

}  // namespace platform
