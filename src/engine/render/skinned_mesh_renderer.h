#pragma once

#include "engine/render/mesh_renderer.h"
#include "engine/render/mesh_version.h"

namespace vorrel {

/// Draws a mesh that follows bones. Bones are ordinary objects, wherever they are in the tree; the renderer's own
/// pose stands in only for a bone that is gone, and for a mesh without a skin.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    std::vector<Ref<SceneObject>> bones;  ///< In the order of the mesh's bind poses.
    std::vector<float> blendShapeWeights; ///< 0..1, in the order of the mesh's shapes; missing ones are 0.

    /// Around the mesh as the bones hold it now.
    Bounds WorldBounds() const override;

    void Submit(DrawList& list) override;

private:
    bool HasSkin() const;
    const std::vector<Bounds>& BoneBoxes() const;
    Mat4 BoneMatrix(std::size_t bone) const;
    /// Each bone's matrix into the world, into `boneWorlds`, and the box around the mesh that they hold.
    Bounds PlaceBones() const;
    const MeshPtr& ShapedMesh();

    mutable MeshVersion measured;
    mutable std::vector<Bounds> boneBoxes; ///< Around each bone's vertices, in the bone's space.
    mutable std::vector<Mat4> boneWorlds;  ///< Kept between frames only to save allocating them again.

    MeshVersion shapedFrom;
    std::vector<float> shapedWeights;
    MeshPtr shaped;
};

} // namespace vorrel
