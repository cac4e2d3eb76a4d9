#pragma once

#include "engine/math/vector.h"
#include "engine/render/texture.h"
#include "engine/ui/text/font_library.h"

#include <map>

struct FT_Bitmap_;

namespace vorrel {

/// A glyph in white on a page of the atlas. Lengths are in pixels.
struct GlyphPicture {
    TexturePtr page; ///< None for a blank glyph.
    Vec2 uvFrom;
    Vec2 uvTo;
    Vec2 bearing; ///< From the pen to the top left corner, +y up.
    Vec2 size;
};

/// Draws each glyph once, at the size at which it is shown, and packs it into shared textures.
class GlyphAtlas : public Service {
public:
    static constexpr int largestSize = 320;

    /// An outline width above 0, as a part of the size, gives the glyph fattened by that much. Good for this frame.
    const GlyphPicture& Picture(GlyphId glyph, int pixelSize, float outlineWidth);

    void BeginFrame() override;

private:
    GlyphPicture Pack(const FT_Bitmap_& bitmap);
    glm::ivec2 Reserve(const glm::ivec2& size);

    std::map<std::tuple<GlyphId, int, float>, GlyphPicture> pictures;
    std::shared_ptr<Texture> page;
    int pageCount = 0;
    glm::ivec2 cursor;
    int shelfHeight = 0;
};

} // namespace vorrel
