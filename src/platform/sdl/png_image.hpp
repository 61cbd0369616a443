#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/types.hpp"

namespace platform {

// A picture read back from a PNG file, for checking what a screenshot shows.
struct PngImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;  // rows top to bottom, 4 bytes a pixel

    engine::Color at(int x, int y) const;
    std::uint8_t alpha_at(int x, int y) const;
};

bool read_png(const std::string& path, PngImage& image, std::string& error);

}  // namespace platform
