/*
 * Draws a town street as a backdrop, from back to front: sky, clouds, a pale far row of buildings,
 * a clearer near row, then the street. Later pieces cover earlier ones, so the order of calls in
 * AddDrawnTown is what gives the depth. Building sizes come from a random source with fixed seeds,
 * so the town looks the same each time. The sky is the one painted texture; the rest is made of
 * plain and rounded shapes.
 */
#include "content/screens/drawn_town.h"

#include "content/screens/style.h"
#include "engine/math/random_source.h"
#include "engine/ui/painter.h"

namespace vorrel::ui {
namespace {

constexpr float halfWidth = 1400.0f; ///< Enough for the widest screens.
constexpr float streetHeight = 76.0f;
constexpr Color horizon = palette::cream;

// One unit wide, since the colour changes only from top to bottom and the picture is stretched
// across the parent.
TexturePtr PaintSky()
{
    constexpr int rows = 64;
    Painter painter({1, rows}, 1);
    for (int y = 0; y < rows; ++y) {
        const float depth = float(y) / rows;
        const Color blue = Lerp(palette::blue, palette::glass, 0.35f + depth * 1.4f);
        // The cream sets in at a depth of 0.35 and is complete at 0.85. Halfway down, at row 32,
        // it makes up about 22 percent.
        painter.Fill(Path::Box({0, y}, {1, y + 1}), Lerp(blue, horizon, SmoothStep(0.35f, 0.85f, depth)));
    }
    return painter.Finish();
}

// A pill with two round puffs on the same base line and in the same colour, so that they merge
// into one outline. `position` is measured from the top middle of the parent.
void AddCloud(SceneObject& parent, const Vec2& position, float size)
{
    const Color color = Lerp(palette::white, palette::glass, 0.15f);
    SceneObject& cloud =
        AddRounded(parent, "Cloud", CentredAt(anchor::top, position, Vec2(3.6f, 1) * size), pillRadius, color).Object();
    AddRounded(cloud, "Puff", At(anchor::bottom, {-0.45f * size, 0}, Vec2(1.7f * size)), pillRadius, color);
    AddRounded(cloud, "Puff", At(anchor::bottom, {0.6f * size, 0}, Vec2(1.35f * size)), pillRadius, color);
}

void AddWindows(SceneObject& building, const Vec2& size, const Color& color)
{
    constexpr Vec2 spacing{34, 40};
    // Converting to whole numbers drops the part window. A building of 120 by 200 gets 108 / 34 =
    // 3 columns and 176 / 40 = 4 rows.
    const glm::ivec2 count = (size - Vec2(12, 24)) / spacing;
    for (int row = 0; row < count.y; ++row) {
        for (int column = 0; column < count.x; ++column) {
            // Centres the columns, so three stand at -34, 0 and 34. Rows go down from 22 units
            // below the roof.
            const Vec2 offset = Vec2(float(column) - float(count.x - 1) / 2, -row) * spacing - Vec2(0, 22);
            AddRounded(building, "Window", At(anchor::top, offset, {18, 24}), 4, color);
        }
    }
}

/// `haze` is how far the row fades into the horizon.
void AddRowOfBuildings(SceneObject& parent, std::uint64_t seed, const Vec2& heights, float haze)
{
    constexpr std::array walls{palette::brick, palette::white, palette::teal, palette::sand, palette::slate};
    // Walls, cornices and windows all pass through this, so their contrast fades together with
    // distance.
    const auto hazed = [&](const Color& color) { return Lerp(color, Lerp(horizon, palette::glass, 0.5f), haze); };
    RandomSource random(seed);
    // Starting at the seed gives the rows different first walls: seed 3 begins with sand, seed 6
    // with white.
    std::size_t number = seed;
    // The step of 12 is just the gap between buildings; the body adds the building's own width.
    for (float x = -halfWidth; x < halfWidth; x += 12) {
        const Vec2 size{random.Range(90.0f, 160.0f), random.Range(heights.x, heights.y)};
        const Color wall = walls[number++ % walls.size()];
        // Sunk 8 units below the street's top edge, so that the street, added later, hides the
        // rounded lower corners.
        const Place place{anchor::bottom, anchor::bottom, anchor::bottomLeft, {x, streetHeight - 8}, size};
        SceneObject& building = AddRounded(parent, "Building", place, 4, hazed(wall)).Object();
        AddRounded(building, "Cornice", Row(-4, 12, -5), 4, hazed(wall.Shaded(0.78f)));
        AddWindows(building, size, hazed(Lerp(palette::glass, palette::white, 0.25f)));
        x += size.x;
    }
}

void AddStreet(SceneObject& parent)
{
    const Place place{anchor::bottomLeft, anchor::bottomRight, anchor::bottom, {}, {0, streetHeight}};
    SceneObject& street = AddImage(parent, "Street", place, nullptr, palette::asphalt).Object();
    AddImage(street, "Pavement", Row(0, 14), nullptr, palette::paving);
    // Dashes 70 long every 140 units, so the gaps are as long as the dashes.
    for (float x = -halfWidth; x < halfWidth; x += 140)
        AddRounded(street, "Dash", At(anchor::bottom, {x, 20}, {70, 8}), 4, palette::white);
}

} // namespace

void AddDrawnTown(SceneObject& parent)
{
    static const TexturePtr sky = PaintSky();
    AddImage(parent, "Sky", Filling(), sky);
    // x and y are the position and z is the cloud's size.
    for (const Vec3& cloud : {Vec3(-720, -170, 44), {60, -56, 26}, {520, -90, 40}, {760, -260, 30}, {-560, -290, 26}})
        AddCloud(parent, cloud, cloud.z);
    AddRowOfBuildings(parent, 3, {170, 300}, 0.78f);
    AddRowOfBuildings(parent, 6, {90, 190}, 0.12f);
    AddStreet(parent);
}

} // namespace vorrel::ui
