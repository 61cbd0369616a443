/*
 * Renders each text and colour pair into a texture once and hands the same one back while it stays
 * cached. A lookup goes from key to list node through the map, and a hit moves the node to the
 * front, so the back one is evicted first. The map holds iterators into the list, so the two must
 * change together.
 */
#include "platform/sdl/text_cache.hpp"

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

// The colour is a fixed three bytes in front, so no two different pairs share a key.
std::string cache_key(std::string_view text, engine::Color color) {
    std::string key{char(color.r), char(color.g), char(color.b)};
    key.append(text);
    return key;
}

}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, const std::string& font_path) : renderer_(renderer) {
    if (font_path.empty()) {
        std::fprintf(stderr, "cerejeira: no font given; texts are not drawn\n");
        return;
    }
    font_ = TTF_OpenFont(font_path.c_str(), kFontSize);
    if (!font_) {
        std::fprintf(stderr, "cerejeira: cannot open the font %s: %s; texts are not drawn\n",
                     font_path.c_str(), TTF_GetError());
        return;
    }
    TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
}

TextCache::~TextCache() {
    for (auto& entry : entries_)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    if (font_) TTF_CloseFont(font_);
}

TextCache::Text TextCache::render(std::string_view text, engine::Color color) const {
    std::string lines(text);
    std::replace(lines.begin(), lines.end(), '#', '\n');
    const SDL_Color fg{color.r, color.g, color.b, 255};
    // A wrap width of 0 breaks lines only at the newlines put in above.
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font_, lines.c_str(), fg, 0);
    if (!surface) return {};
    Text out{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (out.texture) {
        SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(out.texture, SDL_ScaleModeLinear);
    }
    return out;
}

const TextCache::Text* TextCache::get(std::string_view text, engine::Color color) {
    if (!font_ || text.empty()) return nullptr;
    std::string key = cache_key(text, color);
    if (auto found = by_key_.find(key); found != by_key_.end()) {
        // Splicing relinks the node without copying it, so the iterator in the map stays valid.
        entries_.splice(entries_.begin(), entries_, found->second);
        return found->second->text.texture ? &found->second->text : nullptr;
    }
    if (entries_.size() >= kCapacity) {
        if (entries_.back().text.texture) SDL_DestroyTexture(entries_.back().text.texture);
        // The key lives in the list node, so the map entry goes before the node.
        by_key_.erase(entries_.back().key);
        entries_.pop_back();
    }
    // A failed render is kept too, with a null texture, and is not tried again until evicted.
    entries_.push_front(Entry{key, render(text, color)});
    by_key_.emplace(std::move(key), entries_.begin());
    return entries_.front().text.texture ? &entries_.front().text : nullptr;
}

}  // namespace platform
