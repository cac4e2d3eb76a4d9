#include "engine/render/detail_levels.h"

#include "engine/base/byte_hash.h"
#include "engine/render/simplify_mesh.h"
#include "engine/storage/byte_shelf.h"
#include "engine/time/clock.h"

#include <cstring>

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

/// Of the copies kept in the data folder: raise it with any change to the simplifier or to the levels' detail.
constexpr std::uint32_t keptVersion = 2;

/// Over all that the simplifier reads.
std::size_t HashOf(const Mesh& mesh, int level)
{
    static_assert(sizeof(Vertex) == 14 * sizeof(float), "a vertex has no padding to hash");
    static_assert(sizeof(Bounds) == 6 * sizeof(float), "a box has no padding to hash");
    std::size_t hash = std::size_t(level);
    MixBytes<Vertex>(hash, mesh.vertices);
    MixBytes<std::uint32_t>(hash, mesh.indices);
    MixBytes<Bounds>(hash, mesh.solids);
    for (const BoneWeights& weights : mesh.skin) {
        MixBytes<std::uint8_t>(hash, weights.bones);
        MixBytes<float>(hash, weights.weights);
    }
    return hash;
}

std::string Packed(const MeshReduction& reduction)
{
    const std::uint32_t vertexCount = std::uint32_t(reduction.vertices.size());
    std::string bytes(sizeof(vertexCount), '\0');
    std::memcpy(bytes.data(), &vertexCount, sizeof(vertexCount));
    // An empty vector's data may be null, which no copy may be handed, even for nothing.
    if (!reduction.vertices.empty())
        bytes.append(reinterpret_cast<const char*>(reduction.vertices.data()),
                     vertexCount * sizeof(reduction.vertices[0]));
    if (!reduction.indices.empty())
        bytes.append(reinterpret_cast<const char*>(reduction.indices.data()),
                     reduction.indices.size() * sizeof(reduction.indices[0]));
    return bytes;
}

std::optional<MeshReduction> Unpacked(std::string_view bytes)
{
    std::uint32_t vertexCount = 0;
    if (bytes.size() < sizeof(vertexCount))
        return std::nullopt;
    std::memcpy(&vertexCount, bytes.data(), sizeof(vertexCount));
    MeshReduction reduction;
    const std::size_t vertexBytes = std::size_t(vertexCount) * sizeof(reduction.vertices[0]);
    bytes.remove_prefix(sizeof(vertexCount));
    if (bytes.size() < vertexBytes || (bytes.size() - vertexBytes) % sizeof(reduction.indices[0]) != 0)
        return std::nullopt;
    reduction.vertices.resize(vertexCount);
    if (vertexBytes > 0)
        std::memcpy(reduction.vertices.data(), bytes.data(), vertexBytes);
    reduction.indices.resize((bytes.size() - vertexBytes) / sizeof(reduction.indices[0]));
    if (!reduction.indices.empty())
        std::memcpy(reduction.indices.data(), bytes.data() + vertexBytes, bytes.size() - vertexBytes);
    return reduction;
}

/// A lone frame would wait for every copy that it needs: those that an earlier run made are taken from the data folder.
MeshPtr Coarser(const Mesh& finer, int level, bool isKept)
{
    const float detail = std::ldexp(finestDetail, level);
    const std::optional<ByteShelf> shelf =
        isKept ? ByteShelf::InDataFolder("detail-levels", keptVersion) : std::nullopt;
    if (!shelf)
        return SimplifyMesh(finer, detail);
    const std::size_t hash = HashOf(finer, level);
    if (const std::optional<std::string> kept = shelf->Take(hash)) {
        if (const std::optional<MeshReduction> reduction = Unpacked(*kept)) {
            if (MeshPtr coarser = ApplyReduction(finer, *reduction))
                return coarser;
        }
    }
    const MeshReduction reduction = ReduceMesh(finer, detail);
    shelf->Put(hash, Packed(reduction));
    return ApplyReduction(finer, reduction);
}

float LargestScale(const Mat4& pose)
{
    return std::sqrt(std::max({SquaredLength(pose[0]), SquaredLength(pose[1]), SquaredLength(pose[2])}));
}

} // namespace

void DetailLevels::BeginFrame(const DrawList& list, int budget)
{
    std::erase_if(entries, [](const auto& entry) { return entry.second.version.IsGone(); });

    // A lone frame, such as the first or a screenshot, has no motion to disturb.
    const bool isInMotion = lastFrame >= 0 && Time().Frame() == lastFrame + 1;
    lastFrame = Time().Frame();
    allowance = isInMotion ? frameAllowance : std::numeric_limits<int>::max();
    isLone = !isInMotion;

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
    if (float(triangles) < easingShare * float(budget)) {
        if (crowdStrain > 1.0f)
            crowdStrain = std::max(crowdStrain / strainStep, 1.0f);
        else
            strain = std::max(strain / strainStep, 1.0f);
        triangles = TrianglesInView(list);
    }
    while (triangles > budget && allowance > 0) {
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
    MeshPtr coarser = Coarser(*finer, level, isLone);
    if (float(coarser->TriangleCount()) >= worthwhileShare * float(finer->TriangleCount()))
        return finer;
    return entry.levels[level] = std::move(coarser);
}

} // namespace vorrel
