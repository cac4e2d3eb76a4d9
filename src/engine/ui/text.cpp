/*
 * Draws a text as textured quads, one for each visible glyph. Draw lays the words out and keeps
 * the result for later frames, until the request built from the words, the size and the settings
 * differs. DrawGlyphs then takes pictures from the shared GlyphAtlas, first for the outline and
 * then for the fill.
 */
#include "engine/ui/text.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/overlay_pen.h"
#include "engine/ui/phrases.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/text_layout.h"

namespace vorrel {
namespace {

void DrawGlyphs(OverlayPen& pen, const TextLayout& layout, float outlineWidth, const Color& color)
{
    const float wantedPixels = layout.fontSize * Canvas::PixelsPerUnit();
    const int pixelSize = std::clamp(int(std::round(wantedPixels)), 1, GlyphAtlas::largestSize);
    // Above the atlas's largest size the picture is stretched: 640 wanted pixels are drawn at 320
    // and each counts double.
    const float unitsPerPixel = std::max(wantedPixels / GlyphAtlas::largestSize, 1.0f) / Canvas::PixelsPerUnit();

    auto& atlas = World::Get<GlyphAtlas>();
    for (const PlacedGlyph& placed : layout.glyphs) {
        const GlyphPicture& picture = atlas.Picture(placed.glyph, pixelSize, outlineWidth);
        if (!picture.page)
            continue;
        const Vec2 topLeft = pen.Snapped(placed.position) + picture.bearing * unitsPerPixel;
        const Vec2 bottomRight = topLeft + Vec2(picture.size.x, -picture.size.y) * unitsPerPixel;
        pen.Quad(picture.page, color, {topLeft, picture.uvFrom}, {bottomRight, picture.uvTo});
    }
}

} // namespace

const std::string& Text::Shown() const
{
    return phrase.empty() ? text : Phrase(phrase);
}

void Text::Draw(OverlayPen& pen)
{
    TextRequest request{Shown(), pen.Size(), fontSize, alignment, wraps, shrinksToFit};
    // Colours and the outline are not in the request, so changing them needs no new layout.
    if (!layout || layout->request != request)
        layout = std::make_shared<TextLayout>(LayOutText(std::move(request)));

    // The whole outline goes first, so that no glyph's outline covers its neighbour's fill. Its
    // alpha fades with the text's.
    if (outlineWidth > 0.0f)
        DrawGlyphs(pen, *layout, outlineWidth, outlineColor.WithAlpha(outlineColor.a * color.a));
    DrawGlyphs(pen, *layout, 0.0f, color);
}

} // namespace vorrel
