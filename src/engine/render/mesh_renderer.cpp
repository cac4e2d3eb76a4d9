/*
 * Hands the mesh to the draw list with its object's pose and world bounds, and nothing while no
 * mesh is set.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace vorrel {

Bounds MeshRenderer::WorldBounds() const
{
    return mesh ? mesh->bounds.Transformed(Object().WorldMatrix()) : Bounds();
}

void MeshRenderer::Submit(DrawList& list)
{
    if (mesh)
        list.Add({&mesh, material.get(), Object().WorldMatrix(), WorldBounds(), tint, castsShadow, drawDistance});
}

} // namespace vorrel
