/*
 * Works out how much of each pixel a shape covers and blends its colour in by that share. Fill
 * measures coverage along sample lines, and Stroke takes it from the distance to the line's
 * segments. Both first scale the path to pixels and look only at the box around it. Finish turns
 * the premultiplied result into bytes with plain alpha.
 */
#include "engine/ui/painter.h"

#include <cmath>
#include <span>

namespace vorrel {
namespace {

constexpr int samplesPerRow = 5;

/// The pixels from `from` up to, but without, `to`.
struct PixelBox {
    glm::ivec2 from;
    glm::ivec2 to;
};

PixelBox BoxAround(std::span<const Vec2> points, float reach, const glm::ivec2& size)
{
    Vec2 low = size;
    Vec2 high;
    for (const Vec2& point : points) {
        low = glm::min(low, point - reach);
        high = glm::max(high, point + reach);
    }
    // Nothing is below zero here, so the conversion to whole numbers rounds down.
    const glm::ivec2 from = glm::max(low, 0.0f);
    // A shape outside the picture gives an empty box, never a negative extent, which Stroke relies
    // on to size its buffer.
    return {from, glm::max(from, glm::min(glm::ivec2(glm::ceil(high)), size))};
}

std::vector<Vec2> Scaled(const Path& path, float scale)
{
    std::vector<Vec2> points = path.Points();
    for (Vec2& point : points)
        point *= scale;
    return points;
}

/// Adds how much of each pixel lies within the outline along one level line.
void AddCoverage(const std::vector<Vec2>& outline, float y, std::vector<float>& row)
{
    std::vector<float> crossings;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2& a = outline[i];
        const Vec2& b = outline[(i + 1) % outline.size()];
        // A corner that lies on the line counts for only one side, so crossings come in pairs, and
        // a level edge is skipped before it could divide by zero. Clamping instead of dropping
        // those outside the row keeps the pairs whole.
        if ((a.y <= y) != (b.y <= y))
            crossings.push_back(std::clamp(Lerp(a.x, b.x, InverseLerp(a.y, b.y, y)), 0.0f, float(row.size())));
    }
    std::ranges::sort(crossings);
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
        // A pair at 1.5 and 3.25 adds 0.5 to pixel 1, 1 to pixel 2 and 0.25 to pixel 3.
        for (float x = std::floor(crossings[i]); x < crossings[i + 1]; ++x)
            row[std::size_t(x)] += std::min(x + 1.0f, crossings[i + 1]) - std::max(x, crossings[i]);
    }
}

float DistanceToSegment(const Vec2& point, const Vec2& a, const Vec2& b)
{
    // The dot product over the squared length tells how far along the segment the nearest point
    // lies: from (0, 0) to (4, 0), the point (1, 3) gives 4 / 16, so (1, 0) at distance 3.
    return Distance(point, Lerp(a, b, InverseLerp(0.0f, SquaredLength(b - a), Dot(point - a, b - a))));
}

} // namespace

Painter::Painter(const Vec2& sizeInUnits, float pixelsPerUnit)
    : scale(pixelsPerUnit), size(glm::round(sizeInUnits * pixelsPerUnit)), pixels(size.x * size.y)
{
}

Painter& Painter::Fill(const Path& outline, const Color& color)
{
    const std::vector<Vec2> points = Scaled(outline, scale);
    const PixelBox box = BoxAround(points, 0.0f, size);
    std::vector<float> row(size.x);
    for (int y = box.from.y; y < box.to.y; ++y) {
        // The samples lie at 0.1, 0.3, 0.5, 0.7 and 0.9 of the pixel's height.
        for (int sample = 0; sample < samplesPerRow; ++sample)
            AddCoverage(points, float(y) + (float(sample) + 0.5f) / samplesPerRow, row);
        // Each entry is set back to zero as it is read, so the next row of pixels starts empty.
        for (int x = box.from.x; x < box.to.x; ++x)
            Blend(x, y, color, std::exchange(row[x], 0.0f) / samplesPerRow);
    }
    return *this;
}

Painter& Painter::Stroke(const Path& line, float width, const Color& color)
{
    const std::vector<Vec2> points = Scaled(line, scale);
    // The extra half pixel makes the soft rim: at width 4 and scale 1, a pixel centre 2 from the
    // line gets 2.5 - 2 = 0.5.
    const float reach = width * scale * 0.5f + 0.5f;
    const PixelBox whole = BoxAround(points, reach, size);
    const glm::ivec2 extent = whole.to - whole.from;

    // Gathered first, so that a translucent line is no darker where its pieces overlap.
    std::vector<float> coverage(extent.x * extent.y);
    const auto at = [&](int x, int y) -> float& { return coverage[(y - whole.from.y) * extent.x + x - whole.from.x]; };
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const PixelBox box = BoxAround({&points[i], 2}, reach, size);
        for (int y = box.from.y; y < box.to.y; ++y) {
            for (int x = box.from.x; x < box.to.x; ++x)
                at(x, y) = std::max(at(x, y), reach - DistanceToSegment(Vec2(x, y) + 0.5f, points[i], points[i + 1]));
        }
    }
    for (int y = whole.from.y; y < whole.to.y; ++y) {
        for (int x = whole.from.x; x < whole.to.x; ++x)
            Blend(x, y, color, at(x, y));
    }
    return *this;
}

Painter& Painter::FillEdged(const Path& outline, const Color& color, float edgeWidth, const Color& edgeColor)
{
    // The stroke is centred on the outline, so half of its double width lies outside; the fill
    // must come second to cover the inner half.
    return Stroke(Path(outline).Close(), 2.0f * edgeWidth, edgeColor).Fill(outline, color);
}

TexturePtr Painter::Finish() const
{
    auto texture = std::make_shared<Texture>(Texture{size.x, size.y});
    texture->pixels.reserve(pixels.size() * 4);

    // Filtering mixes in the colour of clear pixels, so each takes that of a painted one near it.
    Vec3 color{1.0f};
    for (int index = 0; index < int(pixels.size()); ++index) {
        // The pixel itself comes first. If none of the five is painted, the last colour found
        // stays in use.
        for (const int near : {index, index + 1, index - 1, index + size.x, index - size.x}) {
            if (near >= 0 && near < int(pixels.size()) && pixels[near].a > 0.0f) {
                // Undoes the premultiplying: (0.5, 0, 0) at alpha 0.5 becomes full red.
                color = Vec3(pixels[near]) / pixels[near].a;
                break;
            }
        }
        for (const float channel : {color.r, color.g, color.b, pixels[index].a})
            texture->pixels.push_back(std::uint8_t(std::lround(Clamp01(channel) * 255.0f)));
    }
    return texture;
}

void Painter::Blend(int x, int y, const Color& color, float coverage)
{
    Vec4& pixel = pixels[y * size.x + x];
    // Moving all four channels towards the opaque colour keeps the pixel premultiplied: half-clear
    // red over a clear pixel gives (0.5, 0, 0, 0.5).
    pixel = Lerp(pixel, Vec4(color.r, color.g, color.b, 1.0f), color.a * Clamp01(coverage));
}

} // namespace vorrel
