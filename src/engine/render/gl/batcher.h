#pragma once

#include "engine/render/draw_list.h"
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

    explicit Batcher(MeshCache& cache) : meshes(cache) {}

    /// Once a frame, before any drawing.
    void UploadBones(const std::vector<Vec4>& rows);

    /// Adds what it has drawn to the stats.
    void Draw(const std::vector<const DrawItem*>& items, Order order, const Prepare& prepare, DrawStats& stats);

private:
    MeshCache& meshes;
    Buffer instanceBuffer;
    TextureName boneTexture;
};

} // namespace vorrel::gl
