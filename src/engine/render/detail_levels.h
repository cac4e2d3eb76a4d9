#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/mesh_version.h"

#include <unordered_map>

namespace vorrel {

/// Coarser copies of meshes, each made when it is first wanted, or a few frames later if many are wanted at once.
class DetailLevels {
public:
    static constexpr int triangleBudget = 48'000;

    /// Frees the copies of meshes that are gone. While the view holds more triangles than the budget, everything but
    /// the nearest things is made coarser than its distance calls for: in a crowd, even what is near.
    void BeginFrame(const DrawList& list, int budget = triangleBudget);

    /// The item's mesh or a copy, which may be empty. Features smaller than `coarseness` metres may be left out even
    /// when it is near.
    const MeshPtr& Choose(const DrawItem& item, float coarseness = 0.0f);

    /// Those of the view, at the detail chosen in `BeginFrame`.
    int TrianglesInView() const { return trianglesInView; }

private:
    static constexpr int levelCount = 8;
    static constexpr int nearestKept = 12; ///< Things that keep their full detail however crowded the view.

    struct Entry {
        MeshVersion version;
        std::array<bool, levelCount> isMade{};
        std::array<MeshPtr, levelCount> levels; ///< Null where a finer one will do.
    };

    const MeshPtr& Level(Entry& entry, const MeshPtr& mesh, int level);
    int TrianglesInView(const DrawList& list);

    float strain = 1.0f;      ///< Multiplies every item's detail.
    float crowdStrain = 1.0f; ///< Further multiplies that of what is skinned.
    int trianglesInView = 0;
    float keptDistance = 0.0f; ///< Near things within this keep their full detail.
    int allowance = 0;         ///< Triangles that may still be simplified in this frame.
    bool isLone =
        false; ///< A lone frame makes all that it needs at once, and keeps it in the data folder for the next run.
    std::int64_t lastFrame = -1;
    std::unordered_map<const Mesh*, Entry> entries;
};

} // namespace vorrel
