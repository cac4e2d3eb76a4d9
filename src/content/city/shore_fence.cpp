#include "content/city/shore_fence.h"

#include "content/city/city_places.h"
#include "content/city/island_ground.h"
#include "content/models/city/harbour_models.h"
#include "engine/physics/collider.h"

namespace vorrel::city {
namespace {

constexpr float quayGap = 0.3f;   ///< Between the quay's edge and the wall: the deer can stand at the very edge.
constexpr float thickness = 4.0f; ///< So that a limb at the ragdoll's fastest cannot pass through in one step.
constexpr float bottom = -4.0f;   ///< The sea bed.
constexpr float top = 150.0f;     ///< Above anything that the deer can swing from or fly to.

/// The wall's inner face, once round the island: the shallows from the quay's south end clockwise to its north end,
/// then back along the quay and round the pier. Its outside lies to the left of each step along it.
std::vector<Vec2> FenceLine()
{
    std::vector<Vec2> line = OffShore(wadingReach);
    const float quay = islandHalfWidth + quayGap;
    const float pierEnd = place::pierEnd.position.x + 2.0f + quayGap;
    const float pierNorth = place::pierEnd.position.z + models::pierWidth / 2.0f + quayGap;
    const float pierSouth = place::pierEnd.position.z - models::pierWidth / 2.0f - quayGap;
    for (const Vec2& corner : {Vec2(quay, islandHalfWidth), Vec2(quay, pierNorth), Vec2(pierEnd, pierNorth),
                               Vec2(pierEnd, pierSouth), Vec2(quay, pierSouth), Vec2(quay, -islandHalfWidth)})
        line.push_back(corner);
    line.push_back(line.front());
    return line;
}

} // namespace

void AddShoreFence(SceneObject& city)
{
    SceneObject& fence = city.AddChild("Shore Fence");
    const std::vector<Vec2> line = FenceLine();
    for (std::size_t i = 1; i < line.size(); ++i) {
        const Vec2 along = line[i] - line[i - 1];
        const Vec2 outwards = Normalized(Vec2(-along.y, along.x));
        const Vec2 middle = (line[i] + line[i - 1]) * 0.5f + outwards * (thickness / 2.0f);
        SceneObject& wall = fence.AddChild("Wall", AtHeight(middle, bottom), Yaw(Heading(AtHeight(along, 0.0f))));
        wall.SetLayer(Layer::Shoreline);
        auto& box = wall.Add<BoxCollider>();
        // Long enough to close the gap at a bend.
        box.size = {thickness, top - bottom, Length(along) + thickness};
        box.centre = axis::up * (box.size.y / 2.0f);
    }
}

} // namespace vorrel::city
