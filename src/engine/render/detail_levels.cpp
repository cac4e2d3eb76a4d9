#include "engine/render/detail_levels.h"

#include "engine/render/simplify_mesh.h"
#include "engine/time/clock.h"

namespace vorrel {
namespace {

constexpr float finestDetail = 0.04f; ///< In metres; each further level doubles it.
constexpr int fewestTriangles = 40;   ///< A smaller mesh is left as it is.

/// A level that keeps more than this part of the one before is not worth its own draw call.
constexpr float worthwhileShare = 0.75f;

constexpr int frameAllowance = 3000; ///< Triangles simplified in a frame: about 3 ms.

constexpr float strainStep = 1.08f;
constexpr float greatestStrain = 5.0f;
constexpr float greatestCrowdStrain = 24.0f;
constexpr float easingShare = 0.88f; ///< Strain eases only this far below the budget, so that nothing flickers.

float LargestScale(const Mat4& pose)
{
    return std::sqrt(std::max({SquaredLength(pose[0]), SquaredLength(pose[1]), SquaredLength(pose[2])}));
}

} // namespace

void DetailLevels::BeginFrame(const DrawList& list)
{
    std::erase_if(entries, [](const auto& entry) { return entry.second.version.IsGone(); });

    // A lone frame, such as the first or a screenshot, has no motion to disturb.
    const bool isInMotion = lastFrame >= 0 && Time().Frame() == lastFrame + 1;
    lastFrame = Time().Frame();
    allowance = isInMotion ? frameAllowance : std::numeric_limits<int>::max();

    std::vector<float> near;
    for (const DrawItem& item : list.Items()) {
        if (item.isInView && item.isNear)
            near.push_back(item.distance);
    }
    keptDistance = std::numeric_limits<float>::infinity();
    if (near.size() > nearestKept) {
        std::ranges::nth_element(near, near.begin() + nearestKept);
        keptDistance = near[nearestKept];
    }

    // What is skinned, a crowd of creatures, is strained further only once everything is as coarse as it may be, and
    // eased first.
    int triangles = TrianglesInView(list);
    if (float(triangles) < easingShare * triangleBudget) {
        if (crowdStrain > 1.0f)
            crowdStrain = std::max(crowdStrain / strainStep, 1.0f);
        else
            strain = std::max(strain / strainStep, 1.0f);
        triangles = TrianglesInView(list);
    }
    while (triangles > triangleBudget && allowance > 0) {
        if (strain < greatestStrain)
            strain *= strainStep;
        else if (crowdStrain < greatestCrowdStrain)
            crowdStrain *= strainStep;
        else
            break;
        triangles = TrianglesInView(list);
    }
    trianglesInView = triangles;
}

const MeshPtr& DetailLevels::Choose(const DrawItem& item, float coarseness)
{
    const MeshPtr& mesh = *item.mesh;
    // A near thing keeps its full detail unless it is one of a crowd, which is coarsened only as far as the strain.
    const float itemStrain = item.firstBone >= 0 ? strain * crowdStrain : strain;
    const float detail = !item.isNear                   ? item.detail * itemStrain
                         : item.distance < keptDistance ? 0.0f
                                                        : item.detail * (itemStrain - 1.0f);
    const float steps = std::max(detail, coarseness) / (finestDetail * LargestScale(item.pose));
    if (!(steps >= 1.0f) || mesh->TriangleCount() < fewestTriangles || item.material->blending != Blending::Opaque ||
        item.material->texture)
        return mesh;

    Entry& entry = entries[mesh.get()];
    if (entry.version.Update(mesh))
        entry = {entry.version};
    return Level(entry, mesh, std::min(std::ilogb(steps), levelCount - 1));
}

int DetailLevels::TrianglesInView(const DrawList& list)
{
    int triangles = 0;
    for (const DrawItem& item : list.Items())
        triangles += item.isInView ? Choose(item)->TriangleCount() : 0;
    return triangles;
}

const MeshPtr& DetailLevels::Level(Entry& entry, const MeshPtr& mesh, int level)
{
    if (level < 0)
        return mesh;
    if (entry.levels[level])
        return entry.levels[level];
    const MeshPtr& finer = Level(entry, mesh, level - 1);
    if (allowance <= 0 || std::exchange(entry.isMade[level], true))
        return finer;

    allowance -= finer->TriangleCount();
    MeshPtr coarser = SimplifyMesh(*finer, std::ldexp(finestDetail, level));
    if (float(coarser->TriangleCount()) >= worthwhileShare * float(finer->TriangleCount()))
        return finer;
    return entry.levels[level] = std::move(coarser);
}

} // namespace vorrel
