#pragma once

#include "engine/render/overlay.h"
#include "engine/ui/shown_objects.h"

namespace vorrel {

/// Draws into one shown object's rectangle, in canvas units from its bottom left corner.
class OverlayPen {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
    };

    OverlayPen(Overlay& target, const ShownObject& shownObject) : overlay(target), shown(shownObject) {}

    const Vec2& Size() const { return shown.rect.size; }

    /// The nearest point that lies on a pixel's corner, where the rectangle is neither turned nor scaled.
    Vec2 Snapped(const Vec2& point) const;

    void Triangle(const TexturePtr& texture, const Color& color, const Point& a, const Point& b, const Point& c);

    /// An upright rectangle between two opposite corners.
    void Quad(const TexturePtr& texture, const Color& color, const Point& from, const Point& to);

private:
    Overlay& overlay;
    const ShownObject& shown;
};

} // namespace vorrel
