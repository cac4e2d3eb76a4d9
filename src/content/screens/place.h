#pragma once

#include "engine/ui/rect_transform.h"

/// The interface's one style. Lengths are in canvas units: a screen is at least 1280 by 720, +y up.
namespace vorrel::ui {

/// Where an element goes in its parent.
struct Place {
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot;
    Vec2 offset;
    Vec2 size;
};

/// Its own corner, edge or middle lies at the offset from the same one of its parent.
inline Place At(const Vec2& anchor, const Vec2& offset, const Vec2& size)
{
    return {anchor, anchor, anchor, offset, size};
}

/// Its middle lies at the offset from the parent's anchor, so it also turns and scales about that.
inline Place CentredAt(const Vec2& anchor, const Vec2& offset, const Vec2& size)
{
    return {anchor, anchor, anchor::centre, offset, size};
}

/// The whole parent, less a margin on each side.
inline Place Filling(const Vec2& margin = {}, const Vec2& offset = {})
{
    return {anchor::bottomLeft, anchor::topRight, anchor::centre, offset, -2.0f * margin};
}

/// The parent's whole width, less a margin on each side, hanging `drop` below its top.
inline Place Row(float drop, float height, float margin = 0.0f)
{
    return {anchor::topLeft, anchor::topRight, anchor::top, {0.0f, -drop}, {-2.0f * margin, height}};
}

} // namespace vorrel::ui
