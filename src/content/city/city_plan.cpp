/*
 * Answers questions about the map by searching the fixed tables of blocks and streets.
 */
#include "content/city/city_plan.h"

namespace vorrel::city {

float GroundHeight(const Vec2& point)
{
    const auto found = std::ranges::find_if(blocks, [&](const Block& block) { return block.area.Contains(point); });
    return found == blocks.end() ? 0.0f : found->Height();
}

bool IsOnStreet(const Vec2& point)
{
    return std::ranges::any_of(streets, [&](const Street& street) { return street.Roadway().Contains(point); });
}

std::vector<Junction> JunctionsOf(const Street& street)
{
    const Area line{street.from, street.to};
    std::vector<Junction> junctions;
    for (const Street& other : streets) {
        // Clamping gives the only point where the two could cross: for the avenue and the street
        // at z 84, (-56, 84) becomes (0, 84), which lies on both. A street that stops short fails
        // the Contains test.
        const Vec2 nearest = glm::clamp(other.from, line.min, line.max);
        if (other.Direction() != street.Direction() && Area{other.from, other.to}.Contains(nearest))
            junctions.push_back({nearest, other.width});
    }
    std::ranges::sort(junctions, {}, [&](const Junction& junction) { return Distance(street.from, junction.centre); });
    return junctions;
}

} // namespace vorrel::city
