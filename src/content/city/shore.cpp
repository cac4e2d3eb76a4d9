/*
 * Shapes the sand, the sea wall and the water round the island. The coast is cut into transects,
 * and each neighbouring pair spans one strip of beach. Shore() and OffShore() both start from the
 * same computed transects, so a line asked for off the shore follows the bays of the beach that is
 * drawn. BeachHeight() gives the matching profile across the slope.
 */
#include "content/city/island_ground.h"
#include "content/models/palette.h"
#include "engine/math/random_source.h"

namespace vorrel::city {
namespace {

constexpr float seaBed = -4.0f;
constexpr float horizon = 1500.0f;
constexpr float slopeRun = 16.0f; ///< Metres from the end of the level sand to the sea bed.

/// A line from the sea wall straight out to sea.
struct Transect {
    Vec2 wall;
    Vec2 outwards;
    float levelWidth;

    /// `beyond` metres past the end of the level sand.
    Vec3 At(float beyond, float height) const { return AtHeight(wall + outwards * (levelWidth + beyond), height); }
};

/// Clockwise from the quay's south end to its north end.
std::vector<Transect> Transects()
{
    // The list comes to 49 transects: three that turn the first corner, 13 along each of three
    // sides with two more to turn the corner after it, and one last at the quay's north end.
    // Callers rely on this order, as they join neighbours.
    constexpr int perSide = 12;
    std::vector<Transect> transects;
    auto add = [&](const Vec2& wall, float heading) {
        // The list's size before the push serves as the phase of the wave, so the result is the
        // same on each call. The bay lies between 0 and 2, which makes the level sand up to 6
        // wider than beachWidth.
        const float bay = 1.0f + std::sin(float(transects.size()) * 0.9f);
        transects.push_back({wall, Towards({}, heading, 1.0f), beachWidth + 3.0f * bay});
    };
    const float h = islandHalfWidth;
    const std::array<Vec2, 4> corners{{{h, -h}, {-h, -h}, {-h, h}, {h, h}}};
    for (int turn : {90, 120, 150})
        add(corners[0], float(turn));
    // Headings carry on past 360 rather than wrap: side 2 looks along 360, and its corner turns
    // through 390 and 420 to the closing 90. At a corner the transects share one wall point and
    // fan out in steps of 30 degrees.
    for (int side = 0; side < 3; ++side) {
        const float heading = 180.0f + 90.0f * float(side);
        for (int i = 0; i <= perSide; ++i)
            add(Lerp(corners[side], corners[side + 1], float(i) / perSide), heading);
        for (int turn : {30, 60})
            add(corners[side + 1], heading + float(turn));
    }
    add(corners[3], 90.0f);
    return transects;
}

void AddBeach(StructureBuilder& shore, const Transect& a, const Transect& b)
{
    // By similar triangles, how far past the level sand the slope sinks to sea level. The bands of
    // foam and shallows are measured from here, so they move with the heights above.
    constexpr float waterline = slopeRun * (beachTop - seaLevel) / (beachTop - seaBed);
    shore.Hull(palette::sand.Shaded(1.06f), [&](ModelBuilder& sand) {
        auto outline = [&](const Transect& t) {
            return std::vector{AtHeight(t.wall, seaBed), AtHeight(t.wall, beachTop), t.At(0, beachTop),
                               t.At(slopeRun, seaBed)};
        };
        const std::vector from = outline(a), to = outline(b);
        sand.Face({from[1], from[2], to[2], to[1]}).Use(palette::sand).Face({from[2], from[3], to[3], to[2]});
        // The two ends are wound in opposite directions, so that each looks outwards from the
        // strip.
        sand.Face({from.rbegin(), from.rend()}).Face(to);
    });
    auto band = [&](const Color& color, float from, float to) {
        // Just above the sea's surface, which would otherwise lie in the same plane as the bands.
        const float y = seaLevel + 0.05f;
        shore.Use(color).Face({a.At(from, y), a.At(to, y), b.At(to, y), b.At(from, y)});
    };
    // The foam starts a metre inland of the waterline, where the rising sand covers its edge. Each
    // band begins where the last one ends, and the cyan fades with distance.
    band(palette::white, waterline - 1.0f, waterline + 0.8f);
    band(Lerp(palette::sea, palette::cyan, 0.55f), waterline + 0.8f, waterline + 6.0f);
    band(Lerp(palette::sea, palette::cyan, 0.25f), waterline + 6.0f, waterline + 15.0f);
}

} // namespace

std::vector<Vec2> OffShore(float beyond)
{
    std::vector<Vec2> line;
    for (const Transect& t : Transects())
        line.push_back(t.wall + t.outwards * (t.levelWidth + beyond));
    return line;
}

float BeachHeight(float beyond)
{
    // Clamped at both ends: zero or less gives the level sand, 16 or more the sea bed. At 8 the
    // result is halfway between beachTop and -4.
    return beachTop + (seaBed - beachTop) * std::clamp(beyond / slopeRun, 0.0f, 1.0f);
}

Structure Shore()
{
    StructureBuilder shore;
    const std::vector<Transect> transects = Transects();
    // The last transect is not joined to the first, which leaves the east side without sand for
    // the quay. The wall below goes round all four sides.
    for (std::size_t i = 1; i < transects.size(); ++i)
        AddBeach(shore, transects[i - 1], transects[i]);
    const float h = islandHalfWidth;
    for (float heading : {0.0f, 90.0f, 180.0f, 270.0f})
        shore.At({}, Yaw(heading), [&] {
            shore.Use(palette::steel.Shaded(0.85f)).Face({{h, seaBed, h}, {h, 0, h}, {-h, 0, h}, {-h, seaBed, h}});
        });
    return shore.Done("Shore", traits::flatGround);
}

Structure Sea()
{
    StructureBuilder sea;
    GroundPainter paint(sea, seaLevel);
    // A frame round the island, so that no water is drawn under the streets.
    paint.Use(palette::sea, 0).Border(Area::Around({}, Vec2(2.0f * horizon)), horizon - islandHalfWidth);
    // A constant seed keeps the crests in the same places from one build to the next.
    RandomSource random(1);
    paint.Use(Lerp(palette::sea, palette::white, 0.45f), 3);
    for (int crest = 0; crest < 260; ++crest) {
        const Vec2 at{random.Range(-330.0f, 330.0f), random.Range(-330.0f, 330.0f)};
        // A crest too near the island is dropped, not drawn again, so 260 is an upper limit. The
        // test uses the larger coordinate because the island is square.
        if (std::max(std::abs(at.x), std::abs(at.y)) > islandHalfWidth + 8.0f)
            paint.Line(at, at + Vec2(2.0f, 1.0f) * random.Range(1.0f, 3.0f), 0.5f);
    }
    return sea.Done("Sea", traits::flatGround);
}

} // namespace vorrel::city
