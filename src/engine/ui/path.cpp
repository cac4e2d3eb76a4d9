/*
 * Builds outlines as plain lists of points, with curves broken into short straight pieces.
 * Ellipses and rounded corners come from Arc, and the transforms work on a copy. Angles are in
 * degrees, clockwise from the top, with y pointing down.
 */
#include "engine/ui/path.h"

namespace vorrel {
namespace {

constexpr float degreesPerPiece = 6.0f;
constexpr int piecesPerCurve = 14;

Vec2 Direction(float angle)
{
    // 0 gives (0, -1), which is up, and 90 gives (1, 0), to the right.
    return {std::sin(Radians(angle)), -std::cos(Radians(angle))};
}

} // namespace

Path Path::Ellipse(const Vec2& centre, const Vec2& radii)
{
    Path path = Arc({}, 1.0f, 0.0f, 360.0f);
    for (Vec2& point : path.points)
        point = centre + point * radii;
    return path;
}

Path Path::Box(const Vec2& from, const Vec2& to, float cornerRadius)
{
    const Vec2 near = from + cornerRadius;
    const Vec2 far = to - cornerRadius;
    // Without a radius the corner does not sweep, and its arc shrinks to the corner point itself.
    const float sweep = cornerRadius > 0.0f ? 90.0f : 0.0f;
    Path path{};
    float angle = 0.0f;
    // The corners run clockwise from the top right, in step with the growing angle.
    for (const Vec2& centre : {Vec2(far.x, near.y), far, Vec2(near.x, far.y), near}) {
        const Path corner = Arc(centre, cornerRadius, angle, angle + sweep);
        path.points.insert(path.points.end(), corner.points.begin(), corner.points.end());
        angle += sweep;
    }
    return path.Close();
}

Path Path::Arc(const Vec2& centre, float radius, float fromAngle, float toAngle)
{
    // There is at least one piece, so the division below holds; 90 degrees give 16 pieces of
    // 5.625.
    const int pieces = 1 + int(std::abs(toAngle - fromAngle) / degreesPerPiece);
    Path path{};
    for (int i = 0; i <= pieces; ++i)
        path.LineTo(centre + Direction(Lerp(fromAngle, toAngle, float(i) / float(pieces))) * radius);
    return path;
}

Path Path::Star(const Vec2& centre, float outerRadius, float innerRadius, int pointCount)
{
    Path path{};
    // Even points are tips and odd ones notches; five tips put them 36 degrees apart.
    for (int i = 0; i < 2 * pointCount; ++i)
        path.LineTo(centre + Direction(180.0f * float(i) / float(pointCount)) * (i % 2 ? innerRadius : outerRadius));
    return path.Close();
}

Path& Path::LineTo(const Vec2& end)
{
    points.push_back(end);
    return *this;
}

Path& Path::CurveTo(const Vec2& control, const Vec2& end)
{
    // The path must already have a point. It is copied, since LineTo may move the elements.
    const Vec2 start = points.back();
    for (int i = 1; i <= piecesPerCurve; ++i) {
        const float t = float(i) / piecesPerCurve;
        // Halfway along, this gives a quarter of the start, half of the control point and a
        // quarter of the end.
        LineTo(Lerp(Lerp(start, control, t), Lerp(control, end, t), t));
    }
    return *this;
}

Path Path::Moved(const Vec2& offset) const
{
    Path path = *this;
    for (Vec2& point : path.points)
        point += offset;
    return path;
}

Path Path::Mirrored(float x) const
{
    Path path = *this;
    for (Vec2& point : path.points)
        point.x = 2.0f * x - point.x;
    return path;
}

Path Path::Turned(const Vec2& centre, float angle) const
{
    Path path = *this;
    // The two directions are the turned x and y axes: at 90 degrees, a point right of the centre
    // goes below it.
    for (Vec2& point : path.points)
        point = centre + Direction(angle + 90.0f) * (point.x - centre.x) - Direction(angle) * (point.y - centre.y);
    return path;
}

} // namespace vorrel
