/*
 * Draws glyphs with FreeType and packs them into white texture pages whose alpha is the glyph's
 * coverage. Picture looks in the cache first; on a miss, Render makes the bitmap, Pack copies it
 * and Reserve finds its place. Entries are dropped in BeginFrame and not while drawing, so a
 * returned reference lasts through the frame.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/scene/world.h"

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

namespace vorrel {
namespace {

constexpr int pageSize = 1024;
constexpr int margin = 2;
constexpr int mostPages = 6;
constexpr float subpixels = 64.0f;

using Glyph = std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)>;

// Replaces the glyph by its outer border. Without a stroker the glyph stays as it was.
void Fatten(FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker))
        return;
    // FreeType measures in 64ths of a pixel: an outline of 0.1 at size 40 is 4 pixels, passed as
    // 256.
    FT_Stroker_Set(stroker, FT_Fixed(pixels * subpixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

/// Null when the font cannot draw it.
Glyph Render(GlyphId id, int pixelSize, float outlineWidth)
{
    // The face is shared, so its size must be set before each load.
    const FT_Face face = World::Get<FontLibrary>().Face(id.font);
    FT_Glyph glyph = nullptr;
    if (FT_Set_Pixel_Sizes(face, 0, pixelSize) ||
        FT_Load_Glyph(face, id.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) || FT_Get_Glyph(face->glyph, &glyph))
        return {nullptr, FT_Done_Glyph};

    if (outlineWidth > 0.0f)
        Fatten(glyph, outlineWidth * float(pixelSize));
    // Success replaces the glyph with its bitmap, while failure leaves the old one. Taking
    // ownership afterwards frees the right one in both cases.
    const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true);
    Glyph rendered(glyph, FT_Done_Glyph);
    if (failed)
        rendered.reset();
    return rendered;
}

std::shared_ptr<Texture> ClearPage()
{
    auto page = std::make_shared<Texture>(Texture{pageSize, pageSize});
    // Clear pixels are white too, so smoothing at a glyph's edge does not mix in a dark colour.
    page->pixels.assign(pageSize * pageSize * 4, 255);
    for (std::size_t alpha = 3; alpha < page->pixels.size(); alpha += 4)
        page->pixels[alpha] = 0;
    return page;
}

} // namespace

const GlyphPicture& GlyphAtlas::Picture(GlyphId glyph, int pixelSize, float outlineWidth)
{
    // The entry is made before drawing, so a blank or failed glyph is remembered without a page
    // and not tried again.
    const auto [entry, isNew] = pictures.try_emplace({glyph, pixelSize, outlineWidth});
    if (!isNew)
        return entry->second;

    if (const Glyph rendered = Render(glyph, pixelSize, outlineWidth)) {
        const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(rendered.get());
        entry->second = Pack(drawn->bitmap);
        // One pixel further left and up, to match the clear border that Pack includes in the
        // picture.
        entry->second.bearing = {drawn->left - 1, drawn->top + 1};
    }
    return entry->second;
}

void GlyphAtlas::BeginFrame()
{
    // Resizing the window leaves glyphs behind in every size that it passes through.
    if (pageCount > mostPages) {
        pictures.clear();
        page.reset();
        // The cursor and shelf can stay as they are: with no page, Reserve resets both.
        pageCount = 0;
    }
}

GlyphPicture GlyphAtlas::Pack(const FT_Bitmap& bitmap)
{
    const glm::ivec2 size{bitmap.width, bitmap.rows};
    // With the margins, the longest side that fits is 1020 pixels; a larger glyph stays blank.
    if (size.x == 0 || size.y == 0 || std::max(size.x, size.y) + 2 * margin > pageSize)
        return {};

    // Reserve may start a new page, so it must run before the pixels are written.
    const glm::ivec2 corner = Reserve(size + 2 * margin) + margin;
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            page->pixels[((corner.y + y) * pageSize + corner.x + x) * 4 + 3] = bitmap.buffer[y * bitmap.pitch + x];
    }
    ++page->revision;

    // A clear pixel all round keeps the edges smooth when the text is scaled or turned.
    return {.page = page,
            .uvFrom = Vec2(corner - 1) / float(pageSize),
            .uvTo = Vec2(corner + size + 1) / float(pageSize),
            .size = size + 2};
}

glm::ivec2 GlyphAtlas::Reserve(const glm::ivec2& size)
{
    // Glyphs stand in rows as high as their tallest. At x 1000 a width of 44 would reach 1044, so
    // the cursor returns to 0, below the finished row.
    if (cursor.x + size.x > pageSize)
        cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > pageSize) {
        // A full page lives on through the pictures that point to it.
        page = ClearPage();
        ++pageCount;
        cursor = {};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, {cursor.x + size.x, cursor.y});
}

} // namespace vorrel
