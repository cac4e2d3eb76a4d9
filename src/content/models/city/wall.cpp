/*
 * Decorates the upright faces of boxes with flat figures, lettering, windows and jutting parts.
 * OneWall finds one face, turns the builder so that local -Z points out of it, and lends the
 * caller's function a temporary Wall; EachWall and BothFaces repeat that for several sides. Within
 * a Wall the flat figures all end in Shape, which turns a coat into depth, while ledges and
 * awnings go straight to the builder. Glass draws from a random source seeded per wall, so the
 * order of calls decides how panes are tinted and lit.
 */
#include "content/models/city/wall.h"

#include "content/models/city/block_letters.h"
#include "kits/modelling/polygon.h"

namespace vorrel::models {
namespace {

/// Keeps coats apart in the depth buffer. It shrinks with the wall, since small things are not drawn from afar.
float CoatThickness(float wallWidth)
{
    // Only widths from 1.5 m to 10 m scale between the limits: a 5 m wall has its coats 0.02
    // apart.
    return std::clamp(wallWidth * 0.004f, 0.006f, 0.04f);
}

Vec2 Around(const Vec2& centre, float degrees, float radius)
{
    // Sine feeds X and cosine Y, so 0 degrees points up and 90 to the right, as on a clock face.
    return centre + Vec2(std::sin(Radians(degrees)), std::cos(Radians(degrees))) * radius;
}

} // namespace

Wall::Wall(StructureBuilder& target, float wallWidth, Side wallSide, std::uint64_t seed)
    : width(wallWidth), side(wallSide), builder(target), random(seed)
{
}

Wall& Wall::Shape(const Paint& paint, const std::vector<Vec2>& corners, int coat)
{
    std::vector<Vec3> face;
    // Out of the wall is -Z, so a higher coat lies nearer the viewer. Coat 0 would share the
    // wall's own plane and flicker against it.
    for (const Vec2& corner : Clockwise(corners))
        face.emplace_back(corner, -CoatThickness(width) * float(coat));
    builder.Use(paint).Face(face);
    return *this;
}

Wall& Wall::Pane(const Paint& paint, const Vec2& centre, const Vec2& size, int coat)
{
    const Vec2 min = centre - size * 0.5f, max = centre + size * 0.5f;
    return Shape(paint, {min, {min.x, max.y}, max, {max.x, min.y}}, coat);
}

Wall& Wall::Disc(const Paint& paint, const Vec2& centre, float radius, int coat, int sides)
{
    // Corners start half a step off the top, so a flat edge lies uppermost: twelve sides put them
    // at 15, 45, 75 degrees and so on.
    std::vector<Vec2> corners;
    for (int i = 0; i < sides; ++i)
        corners.push_back(Around(centre, 360.0f * (float(i) + 0.5f) / float(sides), radius));
    return Shape(paint, corners, coat);
}

Wall& Wall::Stroke(const Paint& paint, const Vec2& from, const Vec2& to, float thickness, int coat)
{
    // Both ends run on by half the thickness, so strokes that meet at an angle leave no notch.
    // From (0, 0) to (1, 0) at 0.2 thick, the bar covers X from -0.1 to 1.1.
    const Vec2 along = Normalized(to - from) * (thickness * 0.5f);
    const Vec2 across(along.y, -along.x);
    return Shape(paint, {from - along - across, to + along - across, to + along + across, from - along + across}, coat);
}

Wall& Wall::Arch(const Paint& paint, const Vec2& foot, const Vec2& size, int coat)
{
    const float radius = size.x * 0.5f;
    // Right foot, left foot, then six points over the top from left to right. The height must be
    // at least half the width, or the curve would start below the feet.
    std::vector<Vec2> corners{foot + Vec2(radius, 0), foot - Vec2(radius, 0)};
    for (int degrees = -90; degrees <= 90; degrees += 36)
        corners.push_back(Around(foot + Vec2(0, size.y - radius), float(degrees), radius));
    return Shape(paint, corners, coat);
}

Wall& Wall::Text(const Paint& paint, std::string_view text, const Vec2& centre, float height, int coat)
{
    for (const LetterStroke& stroke : BlockLetters(text))
        Stroke(paint, centre + stroke.from * height, centre + stroke.to * height, height * 0.2f, coat);
    return *this;
}

Wall& Wall::Sign(std::string_view text, const Vec2& centre, const Vec2& size, const Color& board, const Color& letters)
{
    // The smaller of two limits wins: 0.56 of the board's height, or the width shared among the
    // letters plus 0.6 of one as margin. That margin also keeps the divisor above zero for an
    // empty text.
    const float height = std::min(size.y * 0.56f, size.x / (letterPitch * (float(text.size()) + 0.6f)));
    return Pane(board, centre, size, 2).Text({letters, 0.25f, 1.0f}, text, centre, height, 3);
}

Wall& Wall::Window(const Vec2& centre, const Vec2& size, const Color& frame)
{
    // The two lights leave a bar 0.08 wide between them and end flush with `size`: at 1.3 wide,
    // each is 0.61 and runs from 0.04 to 0.65. They share one paint, so they light up together.
    const Vec2 light(size.x * 0.5f - 0.04f, size.y);
    const Vec2 aside(size.x * 0.25f + 0.02f, 0.0f);
    const Paint glass = Glass();
    return Pane(frame, centre, size + 0.3f).Pane(glass, centre - aside, light, 2).Pane(glass, centre + aside, light, 2);
}

Wall& Wall::Windows(const WindowGrid& grid)
{
    // The extra quarter column widens the margins at both ends. Three columns on 13 m stand 4 m
    // apart, at -4, 0 and 4.
    const float spacing = width / (float(grid.columns) + 0.25f);
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            const Vec2 centre(spacing * (float(column) - float(grid.columns - 1) * 0.5f),
                              grid.firstRow + grid.storey * float(row));
            if (grid.frame)
                Window(centre, grid.size, *grid.frame);
            else
                Pane(Glass(grid.glass), centre, grid.size);
        }
    }
    return *this;
}

Wall& Wall::Door(float x, const Color& color, const Vec2& size)
{
    // Raised by half its extra height, the frame still starts at the foot and shows 0.16 at the
    // top and sides. Coats 3 to 5 put the door over windows and over a sign's board.
    Pane(palette::white, {x, size.y * 0.5f + 0.08f}, size + Vec2(0.32f, 0.16f), 3);
    Pane(color, {x, size.y * 0.5f}, size, 4);
    Pane(Glass(), {x, size.y * 0.7f}, size * Vec2(0.6f, 0.35f), 5);
    return Pane(palette::yellow, {x + size.x * 0.33f, size.y * 0.42f}, Vec2(0.13f), 5);
}

Wall& Wall::Clock(const Vec2& centre, float radius)
{
    Disc(palette::slate, centre, radius * 1.15f).Disc({palette::white, 0.2f, 1.0f}, centre, radius, 2);
    Stroke(palette::ink, centre, Around(centre, 0.0f, radius * 0.75f), radius * 0.12f, 3);
    return Stroke(palette::ink, centre, Around(centre, 240.0f, radius * 0.5f), radius * 0.14f, 3);
}

Wall& Wall::Star(const Paint& paint, const Vec2& centre, float radius, int coat)
{
    // A star is not convex, as Shape requires, so it is laid as five kites that meet at the
    // centre.
    for (int tip = 0; tip < 360; tip += 72) {
        const auto angle = float(tip);
        Shape(paint,
              {centre, Around(centre, angle - 36.0f, radius * 0.45f), Around(centre, angle, radius),
               Around(centre, angle + 36.0f, radius * 0.45f)},
              coat);
    }
    return *this;
}

Wall& Wall::Ledge(const Paint& paint, const Vec2& centre, const Vec3& size)
{
    builder.Use(paint).Box({centre, -size.z * 0.5f}, size);
    return *this;
}

Wall& Wall::Awning(const Color& stripe, const Vec2& top, float span)
{
    // Setting the lowest bit makes the count odd, so both end stripes take the given colour, and a
    // span under 0.9 still gets one stripe. A span of 4 gives five stripes of 0.8.
    const int stripes = int(span / 0.9f) | 1;
    const float stripeWidth = span / float(stripes);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 at(top.x + stripeWidth * (float(i) - float(stripes - 1) * 0.5f), top.y, 0.0f);
        builder.Use(i % 2 ? palette::white : stripe).At(at, Yaw(90.0f), [&] {
            builder.Extrude({{0, 0}, {1.3f, -0.55f}, {1.3f, -0.8f}, {0, -0.3f}}, stripeWidth);
        });
    }
    return *this;
}

Wall& Wall::Ladder(float x, float from, float to)
{
    constexpr float rungSpacing = 0.5f;
    for (float rail : {-0.4f, 0.4f})
        Ledge(palette::yellow, {x + rail, (from + to) * 0.5f}, {0.09f, to - from, 0.25f});
    for (float y = from + rungSpacing; y < to; y += rungSpacing)
        Pane(palette::yellow, {x, y}, {0.8f, 0.09f}, 4);
    return *this;
}

Paint Wall::Glass(const Color& color)
{
    // Each call advances the random source, so glazing added early in a wall changes the shade and
    // night light of what follows.
    const float shade = random.Range(0.86f, 1.06f);
    return {color.Shaded(shade), 0.0f, random.Chance(0.72f) ? random.Range(0.7f, 1.0f) : 0.0f};
}

void OneWall(StructureBuilder& builder, const Vec3& base, const Vec2& plan, Wall::Side side, const WallPart& decorate)
{
    const Vec2 size = side % 2 ? Vec2(plan.y, plan.x) : plan;
    const Quat facing = Yaw(90.0f * float(side));
    builder.At(base + facing * axis::forward * (size.y * 0.5f), facing * Yaw(180.0f), [&] {
        // The seed is the triangle count so far, which makes a rebuilt model light the same
        // windows. The Wall lives only for this call, so `decorate` must not keep a reference to
        // it.
        Wall wall(builder, size.x, side, std::uint64_t(builder.TriangleCount()));
        decorate(wall);
    });
}

void EachWall(StructureBuilder& builder, const Vec3& base, const Vec2& plan, const WallPart& decorate)
{
    for (Wall::Side side : {Wall::Front, Wall::Right, Wall::Back, Wall::Left})
        OneWall(builder, base, plan, side, decorate);
}

void BothFaces(StructureBuilder& builder, const Vec3& base, const Vec2& plan, const WallPart& decorate)
{
    for (Wall::Side side : {Wall::Front, Wall::Back})
        OneWall(builder, base, plan, side, decorate);
}

} // namespace vorrel::models
