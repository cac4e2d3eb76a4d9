#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace vorrel {

/// A picture in memory: sRGB with straight alpha, four bytes a pixel, the top row first. UV (0, 0) is the top left.
struct Texture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    bool repeats = false;       ///< Otherwise the edge is held.
    std::uint32_t revision = 0; ///< Raise it after changing the pixels.
};

using TexturePtr = std::shared_ptr<const Texture>;

} // namespace vorrel
