/*
 * Prepares flat outlines for extrusion: Clockwise fixes the winding, Inset shrinks the shape and
 * Triangulate cuts it into triangles. The last two take the inside to be on the right of every
 * edge, so an outline has to go through Clockwise first.
 */
#include "kits/modelling/polygon.h"

#include <numeric>

namespace vorrel {
namespace {

/// Positive when the way from `a` through `b` to `c` bends to the right.
float RightTurn(const Vec2& a, const Vec2& b, const Vec2& c)
{
    // Twice the signed area of the triangle, which is what lets Clockwise add these up.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

Vec2 RightOf(const Vec2& direction)
{
    return Normalized(Vec2(direction.y, -direction.x));
}

/// Whether a corner can be cut off without taking anything that lies outside the polygon.
bool IsEar(const Polygon& polygon, const std::vector<int>& remaining, const std::array<int, 3>& corners)
{
    const Vec2 &a = polygon[corners[0]], &b = polygon[corners[1]], &c = polygon[corners[2]];
    // Corners in a straight line make no ear, and a point on the triangle's border blocks one.
    // Points are compared by value, so a duplicate of a corner does not block.
    return RightTurn(a, b, c) > 0.0f && std::ranges::none_of(remaining, [&](int index) {
               const Vec2& p = polygon[index];
               return p != a && p != b && p != c && RightTurn(a, b, p) >= 0.0f && RightTurn(b, c, p) >= 0.0f &&
                      RightTurn(c, a, p) >= 0.0f;
           });
}

} // namespace

Polygon Clockwise(Polygon polygon)
{
    float area = 0.0f;
    // The fan from the first corner also works for concave shapes, as the parts outside cancel. An
    // anticlockwise unit square sums to -2 and is reversed.
    for (std::size_t i = 2; i < polygon.size(); ++i)
        area += RightTurn(polygon[0], polygon[i - 1], polygon[i]);
    if (area < 0.0f)
        std::ranges::reverse(polygon);
    return polygon;
}

Polygon Inset(const Polygon& clockwise, float distance)
{
    constexpr float sharpestMitre = 0.2f; // Keeps the tip of a spike from being pulled through the whole shape.
    const std::size_t count = clockwise.size();
    Polygon inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 before = RightOf(clockwise[i] - clockwise[(i + count - 1) % count]);
        const Vec2 after = RightOf(clockwise[(i + 1) % count] - clockwise[i]);
        // At a right angle the normals' dot product is 0 and the corner moves by the distance
        // along both, so each edge shifts by exactly that much. The floor takes over once the
        // product falls below -0.8, at tips sharper than about 37 degrees.
        inset.push_back(clockwise[i] +
                        (before + after) * distance / std::max(1.0f + Dot(before, after), sharpestMitre));
    }
    return inset;
}

std::vector<std::array<int, 3>> Triangulate(const Polygon& clockwise)
{
    std::vector<int> remaining(clockwise.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t i = 0; remaining.size() >= 3 && i < remaining.size();) {
        const std::size_t count = remaining.size();
        const std::array corners{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        if (IsEar(clockwise, remaining, corners)) {
            triangles.push_back(corners);
            remaining.erase(remaining.begin() + std::ptrdiff_t(i));
            // Cutting an ear can turn its neighbours into ears, so the search starts again. A
            // whole pass without an ear ends the loop.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

} // namespace vorrel
