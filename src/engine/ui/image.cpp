/*
 * Draws a sprite as a grid of quads or as a fan of triangles around the centre. For the grid,
 * Slice cuts each axis into spans, and each pair of a column and a row becomes one quad. A partial
 * fill shortens the spans or the fan, and the sprite is cut off rather than squeezed.
 */
#include "engine/ui/image.h"

#include "engine/ui/overlay_pen.h"

namespace vorrel {
namespace {

/// A piece of the image along one axis: where it lies, and which part of the sprite it shows.
struct Span {
    float from, to;
    float spriteFrom, spriteTo;
};

std::vector<Span> Slice(float length, float corner, float amount)
{
    std::vector<Span> spans{{0.0f, length, 0.0f, 1.0f}};
    if (corner > 0.0f)
        spans = {
            {0.0f, corner, 0.0f, 0.5f}, {corner, length - corner, 0.5f, 0.5f}, {length - corner, length, 0.5f, 1.0f}};

    for (Span& span : spans) {
        // With length 100, corner 20 and amount 0.5 the fill ends at 50, so the middle span from
        // 20 to 80 is half shown.
        const float shown = InverseLerp(span.from, span.to, length * amount);
        span.to = Lerp(span.from, span.to, shown);
        span.spriteTo = Lerp(span.spriteFrom, span.spriteTo, shown);
    }
    // The middle span has no length when the two corners take up the whole axis.
    std::erase_if(spans, [](const Span& span) { return span.to <= span.from; });
    return spans;
}

} // namespace

void Image::Draw(OverlayPen& pen)
{
    if (fillMethod == FillMethod::Clockwise)
        DrawSector(pen);
    else
        DrawSlices(pen);
}

void Image::DrawSlices(OverlayPen& pen) const
{
    const Vec2 size = pen.Size();
    // Opposite corners may meet but not overlap: a box of 100 by 30 brings a corner of 20 down to
    // 15.
    const float corner = std::min({cornerSize, size.x * 0.5f, size.y * 0.5f});
    const std::vector<Span> columns = Slice(size.x, corner, fillMethod == FillMethod::Rightwards ? fillAmount : 1.0f);
    for (const Span& y : Slice(size.y, corner, fillMethod == FillMethod::Upwards ? fillAmount : 1.0f)) {
        for (const Span& x : columns) {
            pen.Quad(sprite, color, {{x.from, y.from}, {x.spriteFrom, 1.0f - y.spriteFrom}},
                     {{x.to, y.to}, {x.spriteTo, 1.0f - y.spriteTo}});
        }
    }
}

void Image::DrawSector(OverlayPen& pen) const
{
    constexpr float eighth = 0.125f; // Each triangle then has its outer side on one edge of the rectangle.
    const auto at = [&](const Vec2& part) { return OverlayPen::Point{part * pen.Size(), {part.x, 1.0f - part.y}}; };
    const auto onEdge = [&](float turn) {
        const Vec2 direction{std::sin(2.0f * pi * turn), std::cos(2.0f * pi * turn)};
        // Dividing by the larger part pushes the direction out from the circle to the square: an
        // eighth of a turn lands on the top right corner.
        return at(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    // The last triangle ends at the fill itself: 0.3 gives triangles up to 0.125, 0.25 and 0.3.
    for (float turn = 0.0f; turn < Clamp01(fillAmount); turn += eighth)
        pen.Triangle(sprite, color, at(Vec2(0.5f)), onEdge(turn), onEdge(std::min(turn + eighth, fillAmount)));
}

} // namespace vorrel
