#pragma once

#include "engine/render/texture.h"

#include <cstdlib>

namespace vorrel {

/// How many pixels differ plainly between two pictures of one view: a measure of how much an effect catches the eye.
inline int ChangedPixels(const Texture& before, const Texture& after)
{
    constexpr int plain = 90; ///< Summed over red, green and blue, out of 765.
    int changed = 0;
    for (std::size_t i = 0; i + 3 < after.pixels.size() && i + 3 < before.pixels.size(); i += 4) {
        int difference = 0;
        for (std::size_t channel = 0; channel < 3; ++channel)
            difference += std::abs(int(after.pixels[i + channel]) - int(before.pixels[i + channel]));
        changed += difference > plain;
    }
    return changed;
}

} // namespace vorrel
