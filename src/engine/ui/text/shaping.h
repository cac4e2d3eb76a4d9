#pragma once

#include "engine/math/vector.h"
#include "engine/ui/text/font_library.h"

#include <string_view>
#include <vector>

namespace vorrel {

/// Lengths are in font sizes.
struct ShapedGlyph {
    GlyphId id;
    float advance = 0.0f;
    Vec2 offset;
    char32_t character = 0;     ///< The first of the cluster that it belongs to.
    bool startsCluster = false; ///< Otherwise it must stay with the glyph before it.
};

/// Turns one paragraph of UTF-8 into glyphs, left to right, each from a font that has it.
std::vector<ShapedGlyph> Shape(std::string_view paragraph);

} // namespace vorrel
