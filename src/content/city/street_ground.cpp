/*
 * Builds the street surface in one structure: asphalt, road markings, tram rails and the solid
 * ground under the whole island. Each street is painted as stretches between neighbouring
 * junctions, with a crossing at the mouths and lines between them. The second number given to Use
 * rises for what is painted over something else, as with the rails over their sleepers.
 */
#include "content/city/island_ground.h"
#include "content/models/palette.h"

namespace vorrel::city {
namespace {

constexpr float bedrockDepth = 30.0f; ///< Nothing that falls from the sky gets through it in one step.
constexpr float crossingLength = 3.0f;
constexpr float lineWidth = 0.18f;

Vec2 RightOf(const Vec2& direction)
{
    // Turned a quarter clockwise as seen on the map: north (0, 1) gives east (1, 0).
    return {direction.y, -direction.x};
}

/// A zebra crossing and a stop line, at the mouth of a street that leads `away` from a junction.
void PaintMouth(GroundPainter& paint, const Street& street, const Vec2& mouth, const Vec2& away)
{
    const Vec2 across = RightOf(away) * (street.width * 0.5f - 0.6f);
    const Vec2 middle = mouth + away * (crossingLength * 0.5f + 0.3f);
    const Vec2 stop = mouth + away * (crossingLength + 1.3f);
    paint.Use(palette::white).Dashes(middle - across, middle + across, crossingLength, 0.75f);
    paint.Line(stop - across, stop - across * 0.3f, 0.4f);
}

void PaintStretch(GroundPainter& paint, const Street& street, const Junction& first, const Junction& second)
{
    const Vec2 along = street.Direction();
    const Vec2 from = first.centre + along * (first.crossingWidth * 0.5f);
    const Vec2 to = second.centre - along * (second.crossingWidth * 0.5f);
    PaintMouth(paint, street, from, along);
    const Vec2 clear = along * (crossingLength + 2.5f);
    // Each mouth needs 5.5 clear, so a stretch shorter than 16.5 keeps only the crossing already
    // painted at its first end and gets no lines. Any longer stretch has at least 5.5 left for
    // them.
    if (Distance(from, to) < 3.0f * Length(clear))
        return;
    PaintMouth(paint, street, to, -along);
    // The high street has tram rails down its middle instead. It is recognised by its starting
    // point, so no other street may start there.
    if (street.from != highStreet.from)
        paint.Use(palette::yellow).Dashes(from + clear, to - clear, lineWidth * 1.3f, 2.5f);
    for (float side : {-1.0f, 1.0f}) {
        const Vec2 edge = RightOf(along) * (side * (street.width * 0.5f - 0.5f));
        paint.Use(palette::steel).Line(from + clear + edge, to - clear + edge, lineWidth);
    }
    paint.Use(palette::asphalt.Shaded(0.8f)).Disc(Lerp(from, to, 0.4f) + RightOf(along) * street.laneOffset, 0.55f, 8);
}

void PaintTramRails(GroundPainter& paint)
{
    constexpr float halfGauge = 0.75f;
    // The margin runs along x and the rails are spread along z, so this holds only for a high
    // street that runs from lower to higher x.
    const Vec2 margin(highStreet.width * 0.5f, 0.0f);
    const Vec2 from = highStreet.from + margin, to = highStreet.to - margin;
    paint.Use(palette::asphalt.Shaded(1.25f), 2).Line(from, to, 2.8f);
    paint.Use(palette::asphalt.Shaded(0.95f), 3).Dashes(from, to, 2.1f, 0.9f);
    for (float side : {-halfGauge, halfGauge})
        paint.Use(palette::steel.Shaded(1.2f), 4).Line(from + Vec2(0, side), to + Vec2(0, side), 0.14f);
}

} // namespace

Structure StreetGround()
{
    StructureBuilder ground;
    GroundPainter paint(ground, 0.0f);
    for (const Street& street : streets) {
        const std::vector<Junction> junctions = JunctionsOf(street);
        paint.Use(palette::asphalt, 0).Patch(street.Roadway());
        // Neighbours in the list are taken as the two ends of a stretch, so the junctions must
        // come in order along the street. With fewer than two, only the asphalt is laid.
        for (std::size_t i = 1; i < junctions.size(); ++i)
            PaintStretch(paint, street, junctions[i - 1], junctions[i]);
    }
    PaintTramRails(paint);
    // The block starts at -30 and is 30 high, so its top is level with the painted streets.
    ground.Collide({0, -bedrockDepth, 0}, {2.0f * islandHalfWidth, bedrockDepth, 2.0f * islandHalfWidth});
    return ground.Done("Streets", traits::flatGround);
}

} // namespace vorrel::city
