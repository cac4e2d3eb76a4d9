#pragma once

#include "engine/render/detail_levels.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/renderer.h"

#include <functional>

namespace vorrel::gl {

/// Draws lists of items with one call for all that share mesh and material.
class Batcher {
public:
    enum class Order {
        Loose,  ///< Equal items are drawn where the first of them stands.
        Strict, ///< Only neighbours are drawn together.
    };

    /// Sets the program and state for a batch, given its first item.
    using Prepare = std::function<void(const DrawItem&)>;

    struct Pass {
        Prepare prepare;
        Order order = Order::Loose;
        Purpose purpose = Purpose::Surface;
        float coarseness = 0.0f; ///< Features of fewer metres may be left out even of what is near.
    };

    explicit Batcher(MeshCache& cache) : meshes(cache) {}

    /// Chooses the detail of the list's items for a budget of triangles for the view, as the detail levels take it.
    /// It touches no drawing state.
    void Plan(const DrawList& list, int triangleBudget);

    /// Hands the planned list's bones over, before its passes.
    void BeginFrame(const DrawList& list);

    DrawStats Draw(const std::vector<const DrawItem*>& items, const Pass& pass);

    /// What the item would cost in a pass of that coarseness.
    int Triangles(const DrawItem& item, float coarseness);

    /// Those that the list's view shows, as the main pass will draw them.
    int TrianglesInView() const { return details.TrianglesInView(); }

private:
    struct Batch {
        const MeshPtr* mesh;
        std::vector<const DrawItem*> items;
    };

    void UploadBones(const std::vector<Vec4>& rows);
    std::vector<Batch> Group(const std::vector<const DrawItem*>& items, const Pass& pass);

    MeshCache& meshes;
    DetailLevels details;
    Buffer instanceBuffer;
    TextureName boneTexture;
};

} // namespace vorrel::gl
