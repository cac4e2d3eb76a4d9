#pragma once

#include "engine/render/mesh_renderer.h"

namespace vorrel {

/// Draws a mesh that follows bones. Bones are ordinary objects, wherever they are in the tree; the renderer's own
/// pose plays no part.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Ref<SceneObject>> bones;  ///< In the order of the mesh's bind poses.
    std::vector<float> blendShapeWeights; ///< 0..1, in the order of the mesh's shapes; missing ones are 0.
};

} // namespace vorrel
