/*
 * Turns shapes in canvas units into pixel triangles, tinted and clipped as their object is. Quad
 * goes through Triangle, which adds to the overlay's last batch or opens a new one.
 */
#include "engine/ui/overlay_pen.h"

#include "engine/ui/canvas.h"

namespace vorrel {

Vec2 OverlayPen::Snapped(const Vec2& point) const
{
    // At rest, one unit along x is exactly PixelsPerUnit pixels to the right, with no part
    // downwards.
    const bool isAtRest = Approximately(shown.rect.xAxis, Vec2(Canvas::PixelsPerUnit(), 0.0f));
    return isAtRest ? shown.rect.FromPixels(glm::round(shown.rect.ToPixels(point))) : point;
}

void OverlayPen::Triangle(const TexturePtr& texture, const Color& color, const Point& a, const Point& b, const Point& c)
{
    const Color tinted = color * shown.tint;
    if (tinted.a <= 0.0f)
        return; // It would blend to nothing, and cost its pixels all the same.
    auto& batches = overlay.batches;
    // Only the last batch is compared, which keeps the drawing order: textures A, B, A make three
    // batches.
    if (batches.empty() || batches.back().texture != texture ||
        batches.back().clip.value_or(ShownObject::unclipped) != shown.clip) {
        batches.push_back({texture});
        if (shown.clip != ShownObject::unclipped)
            batches.back().clip = shown.clip;
    }

    const Color clamped{Clamp01(tinted.r), Clamp01(tinted.g), Clamp01(tinted.b), Clamp01(tinted.a)};
    for (const Point* point : {&a, &b, &c})
        batches.back().corners.push_back({shown.rect.ToPixels(point->position), point->uv, clamped});
}

void OverlayPen::Quad(const TexturePtr& texture, const Color& color, const Point& from, const Point& to)
{
    // Both halves share the diagonal between the two given corners.
    Triangle(texture, color, from, {{to.position.x, from.position.y}, {to.uv.x, from.uv.y}}, to);
    Triangle(texture, color, from, to, {{from.position.x, to.position.y}, {from.uv.x, to.uv.y}});
}

} // namespace vorrel
