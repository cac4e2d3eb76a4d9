#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Places in a rectangle, as parts of its width and height from the bottom left.
namespace anchor {
inline constexpr Vec2 topLeft{0.0f, 1.0f};
inline constexpr Vec2 top{0.5f, 1.0f};
inline constexpr Vec2 topRight{1.0f, 1.0f};
inline constexpr Vec2 left{0.0f, 0.5f};
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 right{1.0f, 0.5f};
inline constexpr Vec2 bottomLeft{0.0f, 0.0f};
inline constexpr Vec2 bottom{0.5f, 0.0f};
inline constexpr Vec2 bottomRight{1.0f, 0.0f};
} // namespace anchor

/// Where a rectangle lies on the screen. Its points are in canvas units from its own bottom left corner.
struct ScreenRect {
    Vec2 size;
    Vec2 origin; ///< The bottom left corner, in pixels from the top left.
    Vec2 xAxis;  ///< One unit to the right, in pixels.
    Vec2 yAxis;  ///< One unit up.

    static ScreenRect WholeScreen();

    Vec2 ToPixels(const Vec2& point) const { return origin + xAxis * point.x + yAxis * point.y; }
    Vec2 Centre() const { return ToPixels(size * 0.5f); }

    /// Only for a rectangle that is not collapsed.
    Vec2 FromPixels(const Vec2& pixel) const;
    bool IsCollapsed() const;
    bool Contains(const Vec2& pixel) const;

    /// Left, top, right and bottom in pixels.
    Vec4 PixelBounds() const;

    /// The rectangle of a child of this rectangle's object.
    ScreenRect Inner(const SceneObject& child) const;
};

/// Gives an interface object its rectangle within its parent's; without one an object fills its parent.
/// The object's local position is the pivot's offset from the anchors, and its local scale and Z rotation
/// (anticlockwise) work about the pivot. The world pose of an interface object means nothing.
class RectTransform : public Component {
public:
    Vec2 anchorMin = anchor::centre;
    Vec2 anchorMax = anchor::centre;
    Vec2 pivot = anchor::centre;
    Vec2 size; ///< Added to the space between the anchors.

    Vec2 AnchoredPosition() const { return Object().LocalPosition(); }
    void SetAnchoredPosition(const Vec2& position) { Object().SetLocalPosition({position, 0.0f}); }

    /// Puts the pivot on a pixel, counted from the top left.
    void SetScreenPosition(const Vec2& pixel);
};

ScreenRect ScreenRectOf(const SceneObject& object);

} // namespace vorrel
