#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/types.hpp"

namespace platform {

// Texts rendered in the game's one font, kept as textures so that a text drawn every frame
// is rendered once. The least recently drawn go first when the cache is full.
class TextCache {
  public:
    static constexpr int kFontSize = 40;  // pixels of the 1920 x 1080 screen
    static constexpr std::size_t kCapacity = 256;

    struct Text {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };

    TextCache(SDL_Renderer* renderer, const std::string& font_path);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool has_font() const { return font_ != nullptr; }
    // The text with '#' as line breaks, its lines centred; nothing for an empty text or
    // without a font.
    const Text* get(std::string_view text, engine::Color color);
    std::size_t size() const { return entries_.size(); }

  private:
    struct Entry {
        std::string key;
        Text text;
    };

    Text render(std::string_view text, engine::Color color) const;

    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
    std::list<Entry> entries_;  // most recently drawn first
    std::unordered_map<std::string, std::list<Entry>::iterator> by_key_;
};

}  // namespace platform
