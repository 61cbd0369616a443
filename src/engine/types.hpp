#pragma once

#include <cstdint>
#include <string>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    static constexpr Color hex(std::uint32_t rgb) {
        return Color{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)};
    }
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kWhite = Color::hex(0xFFFFFF);
inline constexpr Color kBlack = Color::hex(0x000000);

// An axis-aligned rectangle in room or screen pixels: [x, x + w) by [y, y + h).
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + w; }
    double bottom() const { return y + h; }
    bool contains(double px, double py) const {
        return px >= x && px < x + w && py >= y && py < y + h;
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Edges of a collision box: left and top inclusive, right and bottom exclusive.
struct Box {
    double left = 0, top = 0, right = 0, bottom = 0;

    double width() const { return right - left; }
    double height() const { return bottom - top; }
    bool overlaps(const Box& o) const {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
    friend bool operator==(const Box&, const Box&) = default;
};

using SpriteId = int;             // index into the sprite registry; -1 for none
using SoundId = int;              // index into the one list of sounds and tracks; -1 for none
using InstanceId = std::int64_t;  // 0 for none; ids grow in creation order and are never reused

inline constexpr SpriteId kNoSprite = -1;
inline constexpr SoundId kNoSound = -1;
inline constexpr InstanceId kNoInstance = 0;

}  // namespace engine
