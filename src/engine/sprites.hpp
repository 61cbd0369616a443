#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/types.hpp"

namespace engine {

// The solid part of a collision box. Slopes are 45-degree right triangles named by the corner
// that holds the right angle: `SlopeBR` is solid at the bottom right, so its floor rises
// to the right.
enum class Shape { Box, SlopeBR, SlopeBL, SlopeTR, SlopeTL };

struct SpriteInfo {
    std::string name;
    int frames = 1;
    int width = 0, height = 0;
    double origin_x = 0, origin_y = 0;
    Box box;  // in the sprite's own pixels, relative to its top-left corner
    Shape shape = Shape::Box;
    double speed = 1;                // default animation speed, frames of the sprite per step
    std::vector<std::string> files;  // art, one per frame or one strip, relative to assets/
};

class SpriteRegistry {
  public:
    SpriteId add(SpriteInfo info);
    SpriteId find(const std::string& name) const;  // kNoSprite if unknown
    const SpriteInfo& get(SpriteId id) const { return sprites_.at(id); }
    bool valid(SpriteId id) const { return id >= 0 && id < int(sprites_.size()); }
    // 1 for an unknown sprite, which shows nothing and so never wraps.
    int frames_of(SpriteId id) const { return valid(id) ? sprites_[std::size_t(id)].frames : 1; }
    int size() const { return int(sprites_.size()); }
    const std::vector<SpriteInfo>& all() const { return sprites_; }

  private:
    std::vector<SpriteInfo> sprites_;
    std::unordered_map<std::string, SpriteId> by_name_;
};

}  // namespace engine
