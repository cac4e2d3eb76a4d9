/*
 * Draws a mesh posed by bones, falling back to the plain renderer's bounds when there is no skin.
 * PlaceBones fills `boneWorlds` with each bone's world matrix and returns the box around them;
 * Submit offers that box to the draw list, then turns the same matrices into skinning matrices in
 * place. Bone boxes and the blend-shaped copy are kept until the mesh, or for the copy the
 * weights, change.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace vorrel {

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    if (!HasSkin())
        return MeshRenderer::WorldBounds();
    return PlaceBones();
}

Bounds SkinnedMeshRenderer::PlaceBones() const
{
    // A blended vertex lies between the places where each of its bones would put it, so inside this box too.
    Bounds bounds;
    const std::vector<Bounds>& boxes = BoneBoxes();
    boneWorlds.resize(boxes.size());
    for (std::size_t bone = 0; bone < boxes.size(); ++bone) {
        boneWorlds[bone] = BoneMatrix(bone);
        bounds.Include(boxes[bone].Transformed(boneWorlds[bone]));
    }
    return bounds;
}

void SkinnedMeshRenderer::Submit(DrawList& list)
{
    if (!mesh)
        return;
    if (!HasSkin()) {
        list.Add({&ShapedMesh(), material.get(), Object().WorldMatrix(), MeshRenderer::WorldBounds(), tint, castsShadow,
                  drawDistance});
        return;
    }
    const Bounds bounds = PlaceBones();
    // Most of a crowd is out of sight or too small to draw: only what the list keeps needs its bones.
    DrawItem* kept =
        list.Add({&ShapedMesh(), material.get(), Object().WorldMatrix(), bounds, tint, castsShadow, drawDistance});
    if (!kept)
        return;
    // The bind pose goes on the right, so a vertex passes from mesh space into the bone's space
    // and then into the world.
    for (std::size_t bone = 0; bone < boneWorlds.size(); ++bone)
        boneWorlds[bone] = boneWorlds[bone] * mesh->bindPoses[bone];
    kept->firstBone = list.AddBones(boneWorlds);
}

bool SkinnedMeshRenderer::HasSkin() const
{
    return mesh && !mesh->skin.empty() && !mesh->bindPoses.empty();
}

const std::vector<Bounds>& SkinnedMeshRenderer::BoneBoxes() const
{
    if (!measured.Update(mesh))
        return boneBoxes;
    boneBoxes.assign(mesh->bindPoses.size(), {});
    for (std::size_t v = 0; v < mesh->skin.size(); ++v) {
        Bounds reach{mesh->vertices[v].position, mesh->vertices[v].position};
        for (const BlendShape& shape : mesh->blendShapes)
            reach.Include(mesh->vertices[v].position + shape.offsets[v]);
        const BoneWeights& skin = mesh->skin[v];
        for (std::size_t i = 0; i < skin.bones.size(); ++i) {
            // A slot without weight must not widen its bone's box. A bone that holds no vertex
            // keeps an empty one.
            if (skin.weights[i] > 0.0f)
                boneBoxes.at(skin.bones[i]).Include(reach.Transformed(mesh->bindPoses[skin.bones[i]]));
        }
    }
    return boneBoxes;
}

Mat4 SkinnedMeshRenderer::BoneMatrix(std::size_t bone) const
{
    if (bone < bones.size() && bones[bone])
        return bones[bone]->WorldMatrix();
    // Submit multiplies by the bind pose again, which cancels this inverse, so the vertices of a
    // missing bone land where the object's own matrix puts them.
    return Object().WorldMatrix() * glm::inverse(mesh->bindPoses[bone]);
}

const MeshPtr& SkinnedMeshRenderer::ShapedMesh()
{
    // Also true for an empty list, so an unshaped mesh is shared and not copied.
    if (std::ranges::all_of(blendShapeWeights, [](float weight) { return weight == 0.0f; }))
        return mesh;
    // Update stands first so that it runs even when the weights differ too; otherwise the next
    // call would rebuild once more.
    if (!shapedFrom.Update(mesh) && shapedWeights == blendShapeWeights)
        return shaped;

    shapedWeights = blendShapeWeights;
    auto copy = std::make_shared<Mesh>(Mesh{mesh->vertices, mesh->indices, mesh->skin});
    // Surplus weights or shapes are ignored. An offset of 0.2 at weight 0.5 moves the vertex by
    // 0.1.
    for (std::size_t shape = 0; shape < std::min(shapedWeights.size(), mesh->blendShapes.size()); ++shape) {
        for (std::size_t v = 0; v < copy->vertices.size(); ++v)
            copy->vertices[v].position += mesh->blendShapes[shape].offsets[v] * shapedWeights[shape];
    }
    copy->Commit();
    shaped = std::move(copy);
    return shaped;
}

} // namespace vorrel
