#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace vorrel {

/// One outline or line for a Painter, +y down. Curves are flattened as they are added.
class Path {
public:
    Path(std::initializer_list<Vec2> corners) : points(corners) {}
    explicit Path(std::vector<Vec2> corners) : points(std::move(corners)) {}

    static Path Circle(const Vec2& centre, float radius) { return Ellipse(centre, Vec2(radius)); }
    static Path Ellipse(const Vec2& centre, const Vec2& radii);
    static Path Box(const Vec2& from, const Vec2& to, float cornerRadius = 0.0f);

    /// Angles are in degrees, clockwise from twelve o'clock.
    static Path Arc(const Vec2& centre, float radius, float fromAngle, float toAngle);
    static Path Star(const Vec2& centre, float outerRadius, float innerRadius, int pointCount);

    Path& LineTo(const Vec2& end);
    Path& CurveTo(const Vec2& control, const Vec2& end);
    Path& Close() { return LineTo(Vec2(points.front())); }

    Path Moved(const Vec2& offset) const;

    /// Its mirror image in an upright line.
    Path Mirrored(float x) const;

    /// Clockwise, in degrees.
    Path Turned(const Vec2& centre, float angle) const;

    const std::vector<Vec2>& Points() const { return points; }

private:
    std::vector<Vec2> points;
};

} // namespace vorrel
