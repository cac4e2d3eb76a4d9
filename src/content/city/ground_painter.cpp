/*
 * Turns shapes on the map into level, coloured faces in a ModelBuilder. Use sets the paint and the
 * lift, which hold for the shapes after it until the next Use. The shapes work out their corners
 * and end in Fill, the one place that writes to the builder, and corners must reach it clockwise.
 */
#include "content/city/ground_painter.h"

namespace vorrel::city {
namespace {

/// Enough for the depth buffer from the top of a tower, too little to show under a hoof.
constexpr float coatThickness = 0.012f;

} // namespace

// Heading 0 points along +y and 90 along +x, so rising headings run clockwise, as Disc and Hoop
// need.
Vec2 Towards(const Vec2& centre, float heading, float radius)
{
    return centre + Vec2(std::sin(Radians(heading)), std::cos(Radians(heading))) * radius;
}

GroundPainter& GroundPainter::Use(const Paint& paint, int coat)
{
    current = paint;
    lift = float(coat) * coatThickness;
    return *this;
}

GroundPainter& GroundPainter::Shape(const std::vector<Vec2>& corners)
{
    Fill(corners, current);
    return *this;
}

GroundPainter& GroundPainter::Patch(const Area& area)
{
    return Shape({area.min, {area.min.x, area.max.y}, area.max, {area.max.x, area.min.y}});
}

GroundPainter& GroundPainter::Line(const Vec2& from, const Vec2& to, float width)
{
    const Vec2 along = Normalized(to - from);
    // Points to the right of the way from `from` to `to`, which keeps the corners clockwise in any
    // direction; the two ends must differ.
    const Vec2 right = Vec2(along.y, -along.x) * (width * 0.5f);
    return Shape({from - right, to - right, to + right, from + right});
}

GroundPainter& GroundPainter::Dashes(const Vec2& from, const Vec2& to, float width, float dashLength)
{
    // An odd number of steps makes the line begin and end with a dash. Over 32 m with dashes of
    // 1.5 m, 21 steps give 11 dashes of 1.52 m; a line shorter than one dash is painted whole.
    const int steps = int(Distance(from, to) / dashLength) | 1;
    for (int i = 0; i < steps; i += 2)
        Line(Lerp(from, to, float(i) / float(steps)), Lerp(from, to, float(i + 1) / float(steps)), width);
    return *this;
}

GroundPainter& GroundPainter::Border(const Area& area, float width)
{
    const Area inner = area.Inset(width);
    Patch({area.min, {area.max.x, inner.min.y}}).Patch({{area.min.x, inner.max.y}, area.max});
    // The sides run only between the two full-width strips, so no corner is painted twice at one
    // height.
    Patch({{area.min.x, inner.min.y}, {inner.min.x, inner.max.y}});
    return Patch({{inner.max.x, inner.min.y}, {area.max.x, inner.max.y}});
}

GroundPainter& GroundPainter::Disc(const Vec2& centre, float radius, int sides)
{
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(Towards(centre, 360.0f * float(i) / float(sides), radius));
    return Shape(corners);
}

GroundPainter& GroundPainter::Hoop(const Vec2& centre, float inner, float outer, int sides, std::optional<Color> second)
{
    const float step = 360.0f / float(sides);
    for (int i = 0; i < sides; ++i) {
        const float from = step * float(i), to = step * float(i + 1);
        // With an odd number of sides, the first and last segments meet in the same colour.
        Fill({Towards(centre, from, inner), Towards(centre, from, outer), Towards(centre, to, outer),
              Towards(centre, to, inner)},
             second && i % 2 ? Paint(*second) : current);
    }
    return *this;
}

GroundPainter& GroundPainter::Tiles(const Area& area, float tileSize, float darker)
{
    const Paint plain = current;
    // Tiles stretch to fit whole: 10 m at size 3 gives three of 3.33 m, and a narrow area still
    // gets one.
    const glm::ivec2 count = glm::max(glm::round(area.Size() / tileSize), 1.0f);
    auto corner = [&](int x, int z) { return area.min + area.Size() * Vec2(x, z) / Vec2(count); };
    for (int x = 0; x < count.x; ++x) {
        for (int z = 0; z < count.y; ++z) {
            current = plain.color.Shaded((x + z) % 2 ? darker : 1.0f);
            Patch({corner(x, z), corner(x + 1, z + 1)});
        }
    }
    // Patch paints with `current`, so the loop changes it; later calls in the chain expect the
    // paint from Use.
    current = plain;
    return *this;
}

void GroundPainter::Fill(const std::vector<Vec2>& clockwise, const Paint& paint)
{
    std::vector<Vec3> corners;
    for (const Vec2& corner : clockwise)
        corners.push_back(AtHeight(corner, height + lift));
    builder.Use(paint).Face(corners);
}

} // namespace vorrel::city
