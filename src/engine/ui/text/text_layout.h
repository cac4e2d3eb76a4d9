#pragma once

#include "engine/math/vector.h"
#include "engine/ui/text/font_library.h"

#include <string>
#include <vector>

namespace vorrel {

struct TextRequest {
    std::string text;
    Vec2 box;
    float fontSize = 0.0f;
    Vec2 alignment;
    bool wraps = false;
    bool shrinksToFit = false;

    bool operator==(const TextRequest&) const = default;
};

struct PlacedGlyph {
    GlyphId glyph;
    Vec2 position; ///< On the baseline, from the box's bottom left corner.
};

struct TextLayout {
    TextRequest request;
    float fontSize = 0.0f; ///< After shrinking.
    std::vector<PlacedGlyph> glyphs;
};

/// Lines break after spaces and between Chinese or Japanese characters; a word too long for a line, as in Thai, breaks
/// between any two clusters. A zero-width space marks a better place.
TextLayout LayOutText(TextRequest request);

} // namespace vorrel
