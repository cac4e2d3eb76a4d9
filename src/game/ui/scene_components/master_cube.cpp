/*
 * Rewrites a box's texture coordinates once, in the first frame, from the object's local scale at
 * that moment. Later changes of scale do not retile it.
 */
#include "game/ui/scene_components/master_cube.h"

#include "engine/render/mesh_renderer.h"

namespace vorrel {

void MasterCube::OnFirstFrame()
{
    auto* renderer = Object().Get<MeshRenderer>();
    if (!renderer || !mesh)
        return;
    // Coordinates are read from the original and written to this copy, so the source mesh stays
    // unchanged and a vertex listed twice is not stretched twice.
    auto tiled = std::make_shared<Mesh>(*mesh);
    const Vec3 size = Object().LocalScale();
    for (const Face* face : {&front, &back, &right, &left, &top, &bottom}) {
        const bool isSide = face->side == FaceSide::Left || face->side == FaceSide::Right;
        const bool isFlat = face->side == FaceSide::Top || face->side == FaceSide::Bottom;
        const Vec2 basis = isSide ? Vec2(size.z, size.y) : isFlat ? Vec2(size.x, size.z) : Vec2(size.x, size.y);
        const Vec2 divisor = face->scale * scale;
        if (divisor.x == 0.0f || divisor.y == 0.0f)
            continue; // A face scaled to nothing keeps its coordinates.
        const float turn = glm::radians(rotation + face->rotation);
        for (const UV& uv : face->uvs) {
            if (uv.index < 0 || uv.index >= int(mesh->vertices.size()))
                continue;
            const Vec2 source = mesh->vertices[std::size_t(uv.index)].uv;
            // The offset is added before stretching, so it counts in the mesh's own texture units.
            // On a front face 8 by 3 with scales of 1, (1, 1) becomes (8, 3); a scale of 2 halves
            // that to (4, 1.5).
            const Vec2 stretched = basis * (source + face->offset + offset) / divisor;
            tiled->vertices[std::size_t(uv.index)].uv = {stretched.x * std::cos(turn) - stretched.y * std::sin(turn),
                                                         stretched.x * std::sin(turn) + stretched.y * std::cos(turn)};
        }
    }
    tiled->Commit();
    renderer->mesh = tiled;
}

} // namespace vorrel
