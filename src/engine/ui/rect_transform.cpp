/*
 * Works out where interface objects lie on the screen. A ScreenRect is a corner and two axes in
 * pixels, so turns and scales pass from parent to child. ScreenRectOf climbs to the canvas and
 * applies Inner on the way back down; FromPixels goes the other way, for hit tests and for placing
 * an object on a pixel.
 */
#include "engine/ui/rect_transform.h"

#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"

namespace vorrel {
namespace {

float Determinant(const Vec2& a, const Vec2& b)
{
    return a.x * b.y - a.y * b.x;
}

// Between the anchors at the pivot's share: anchors at 0 and 1 with a pivot of 0.25, in a parent
// 400 wide, give 100.
Vec2 AnchorPoint(const RectTransform& rect, const Vec2& parentSize)
{
    return glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot) * parentSize;
}

} // namespace

ScreenRect ScreenRect::WholeScreen()
{
    // Pixels count downwards, so the bottom left corner is at the screen's full height and the y
    // axis is negative.
    const float scale = Canvas::PixelsPerUnit();
    return {Screen().Size() / scale, {0.0f, Screen().height}, {scale, 0.0f}, {0.0f, -scale}};
}

Vec2 ScreenRect::FromPixels(const Vec2& pixel) const
{
    const Vec2 offset = pixel - origin;
    return Vec2(Determinant(offset, yAxis), Determinant(xAxis, offset)) / Determinant(xAxis, yAxis);
}

bool ScreenRect::IsCollapsed() const
{
    // Written as a negation so that a NaN also counts as collapsed.
    return !(std::abs(Determinant(xAxis, yAxis)) > negligibleLength);
}

bool ScreenRect::Contains(const Vec2& pixel) const
{
    if (IsCollapsed())
        return false;
    const Vec2 point = FromPixels(pixel);
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= size.x && point.y <= size.y;
}

Vec4 ScreenRect::PixelBounds() const
{
    const Vec2 reach = (glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y)) * 0.5f;
    return {Centre() - reach, Centre() + reach};
}

ScreenRect ScreenRect::Inner(const SceneObject& child) const
{
    ScreenRect inner{size};
    Vec2 pivot = size * 0.5f;
    Vec2 anchorPoint = pivot;
    if (const auto* rect = child.Get<RectTransform>()) {
        // Anchors at 0 and 1 with a size of -40, in a parent 400 wide, give 360; a negative result
        // becomes 0.
        inner.size = glm::max((rect->anchorMax - rect->anchorMin) * size + rect->size, 0.0f);
        pivot = rect->pivot * inner.size;
        anchorPoint = AnchorPoint(*rect, size);
    }
    // This is (cos, sin) of the turn. Up is (-sin, cos), so both axes come from this one vector.
    const Vec3 right = child.LocalRotation() * axis::right;
    inner.xAxis = (xAxis * right.x + yAxis * right.y) * child.LocalScale().x;
    inner.yAxis = (yAxis * right.x - xAxis * right.y) * child.LocalScale().y;
    inner.origin = ToPixels(anchorPoint + Vec2(child.LocalPosition())) - inner.xAxis * pivot.x - inner.yAxis * pivot.y;
    return inner;
}

void RectTransform::SetScreenPosition(const Vec2& pixel)
{
    const ScreenRect parent = Object().Parent() ? ScreenRectOf(*Object().Parent()) : ScreenRect::WholeScreen();
    if (!parent.IsCollapsed())
        SetAnchoredPosition(parent.FromPixels(pixel) - AnchorPoint(*this, parent.size));
}

ScreenRect ScreenRectOf(const SceneObject& object)
{
    const SceneObject* parent = object.Parent();
    return parent && parent->GetInParents<Canvas>() ? ScreenRectOf(*parent).Inner(object) : ScreenRect::WholeScreen();
}

} // namespace vorrel
