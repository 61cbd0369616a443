/*
 * Stores sprites and sounds so that they can be found by name or by id. A sprite's id is its place
 * in the list, while a sound brings its own index and may leave gaps.
 */
#include <stdexcept>

#include "engine/sounds.hpp"
#include "engine/sprites.hpp"

namespace engine {

SpriteId SpriteRegistry::add(SpriteInfo info) {
    if (by_name_.count(info.name))
        throw std::invalid_argument("sprite defined twice: " + info.name);
    // Taken before the push, so it equals the index the sprite is about to get.
    SpriteId id = SpriteId(sprites_.size());
    by_name_[info.name] = id;
    sprites_.push_back(std::move(info));
    return id;
}

SpriteId SpriteRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? kNoSprite : it->second;
}

void SoundRegistry::add(SoundInfo info) {
    if (by_name_.count(info.name)) throw std::invalid_argument("sound defined twice: " + info.name);
    if (sounds_.count(info.index))
        throw std::invalid_argument("sound index " + std::to_string(info.index) + " of " +
                                    info.name + " is already " + sounds_.at(info.index).name);
    // The name is read before the move below empties info.
    by_name_[info.name] = info.index;
    sounds_[info.index] = std::move(info);
}

SoundId SoundRegistry::find(const std::string& name) const {
    auto it = by_name_.find(name);
    return it == by_name_.end() ? kNoSound : it->second;
}

const SoundInfo* SoundRegistry::get(SoundId id) const {
    auto it = sounds_.find(id);
    return it == sounds_.end() ? nullptr : &it->second;
}

SoundId SoundRegistry::next_free_index() const {
    // The map is ordered, so its last key is the highest: indices 0, 1 and 7 give 8, not the gap
    // at 2.
    return sounds_.empty() ? 0 : sounds_.rbegin()->first + 1;
}

}  // namespace engine
