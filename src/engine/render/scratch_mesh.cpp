/*
 * Rebuilds one mesh in place: Begin empties it, ribbons are appended, and Submit commits it and
 * lists it. Begin has to come first, as the others write through the pointer it sets, and the list
 * receives pointers to members here.
 */
#include "engine/render/scratch_mesh.h"

#include "engine/render/draw_list.h"

namespace vorrel {

Mesh& ScratchMesh::Begin()
{
    if (!editable)
        mesh = editable = std::make_shared<Mesh>();
    editable->vertices.clear();
    editable->indices.clear();
    return *editable;
}

void ScratchMesh::AddRibbon(std::span<const RibbonPoint> points, const View& view)
{
    for (std::size_t i = 0; i < points.size(); ++i) {
        const RibbonPoint& point = points[i];
        // Runs from the previous point to the next; an end point uses itself for the one it lacks.
        const Vec3 along = points[std::min(i + 1, points.size() - 1)].position - points[i ? i - 1 : 0].position;
        const Vec3 side = Normalized(Cross(along, point.position - view.position)) * (point.width * 0.5f);
        const auto first = std::uint32_t(editable->vertices.size());
        editable->vertices.push_back({.position = point.position - side, .color = point.color});
        editable->vertices.push_back({.position = point.position + side, .color = point.color});
        // For the second point `first` is 2, giving the triangles 0, 1, 2 and 2, 1, 3.
        if (i > 0)
            editable->indices.insert(editable->indices.end(),
                                     {first - 2, first - 1, first, first, first - 1, first + 1});
    }
}

void ScratchMesh::Submit(DrawList& list, const Options& options)
{
    material.blending = options.blending;
    material.ignoresDepth = options.ignoresDepth;
    editable->Commit();
    list.Add({.mesh = &mesh, .material = &material, .bounds = mesh->bounds, .sortPoint = options.sortPoint});
}

} // namespace vorrel
