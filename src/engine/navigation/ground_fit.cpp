#include "engine/navigation/ground_fit.h"

#include "engine/navigation/crowd.h"
#include "engine/physics/queries.h"

#include <DetourCommon.h>

namespace vorrel::navigation {
namespace {

/// Where the drops measured over one polygon differ by more, in metres, the ground under it is not even. Less than a
/// hoof's height: a walker on such a polygon stands at most this far off the ground.
constexpr float evenness = 0.03f;
constexpr float probeHeight = 1.5f; ///< Above the polygon, where the rays start.
constexpr float edgeInset = 0.3f;   ///< Corners and edges are measured this far inside, away from a neighbour's ground.
constexpr float sampleSpacing = 1.5f;
constexpr int mostSamples = 64; ///< A larger polygon is measured more sparsely.
constexpr std::size_t rememberedPolygons = 8192;

Vec3 Inset(const Vec3& point, const Vec3& middle)
{
    const float length = Length(Horizontal(middle - point));
    return length <= edgeInset ? middle : point + (middle - point) * (edgeInset / length);
}

/// Its corners and the middles of its edges, a little inside, its middle, and a grid over the inside.
std::vector<Vec3> SamplesOf(const dtMeshTile& tile, const dtPoly& polygon)
{
    std::vector<Vec3> corners;
    for (int i = 0; i < polygon.vertCount; ++i)
        corners.push_back(ToVec3(&tile.verts[polygon.verts[i] * 3]));
    Vec3 middle{};
    Vec3 low = corners.front();
    Vec3 high = corners.front();
    for (const Vec3& corner : corners) {
        middle += corner / float(corners.size());
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    std::vector<Vec3> samples{middle};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        samples.push_back(Inset(corners[i], middle));
        samples.push_back(Inset((corners[i] + corners[(i + 1) % corners.size()]) * 0.5f, middle));
    }
    const Vec2 size{high.x - low.x, high.z - low.z};
    const float spacing = std::max(sampleSpacing, std::sqrt(size.x * size.y / float(mostSamples)));
    for (float x = low.x + spacing / 2; x < high.x; x += spacing) {
        for (float z = low.z + spacing / 2; z < high.z; z += spacing) {
            const Vec3 inside{x, middle.y, z};
            if (dtPointInPolygon(&inside.x, &corners.front().x, int(corners.size())))
                samples.push_back(inside);
        }
    }
    return samples;
}

} // namespace

std::optional<float> GroundFit::Drop(dtPolyRef polygon)
{
    if (const auto known = drops.find(polygon); known != drops.end())
        return known->second;
    const dtMeshTile* tile = nullptr;
    const dtPoly* found = nullptr;
    if (dtStatusFailed(mesh.Detour().getTileAndPolyByRef(polygon, &tile, &found)) ||
        found->getType() != DT_POLYTYPE_GROUND)
        return std::nullopt; // Gone with a tile baked anew, or a link, which the walker leaps along.
    if (drops.size() >= rememberedPolygons)
        drops.clear();
    return drops[polygon] = Measure(polygon);
}

std::optional<float> GroundFit::Measure(dtPolyRef polygon)
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* found = nullptr;
    mesh.Detour().getTileAndPolyByRef(polygon, &tile, &found);
    float least = std::numeric_limits<float>::infinity();
    float most = -least;
    float sum = 0.0f;
    int measured = 0;
    for (Vec3 sample : SamplesOf(*tile, *found)) {
        if (dtStatusFailed(mesh.Query().getPolyHeight(polygon, &sample.x, &sample.y)))
            continue;
        const Ray probe{sample + axis::up * probeHeight, axis::down};
        const auto hit = physics::Raycast(probe, 2.0f * probeHeight, {Layer::Ground});
        if (!hit)
            return std::nullopt;
        const float drop = sample.y - hit->point.y;
        least = std::min(least, drop);
        most = std::max(most, drop);
        if (most - least > evenness)
            return std::nullopt;
        sum += drop;
        ++measured;
    }
    return measured > 0 ? std::optional(sum / float(measured)) : std::nullopt;
}

} // namespace vorrel::navigation
