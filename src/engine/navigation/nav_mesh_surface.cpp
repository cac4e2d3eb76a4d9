/*
 * Drives the scene's mesh and crowd once a frame and answers searches for the nearest point.
 */
#include "engine/navigation/nav_mesh_surface.h"

#include "engine/navigation/crowd.h"
#include "engine/scene/find.h"
#include "engine/time/clock.h"

namespace vorrel {

// Defined here, where Crowd is a complete type, as its unique_ptr needs.
NavMeshSurface::NavMeshSurface() = default;
NavMeshSurface::~NavMeshSurface() = default;

std::optional<Vec3> NavMeshSurface::NearestPoint(const Vec3& point, float maxDistance, std::optional<NavArea> area)
{
    NavMeshSurface* surface = FindFirst<NavMeshSurface>();
    const auto found = surface ? surface->Agents().Mesh().Nearest(point, Vec3(maxDistance), area) : std::nullopt;
    // The reach holds for each axis, so the straight distance is checked too.
    if (!found || Distance(found->position, point) > maxDistance)
        return std::nullopt;
    return found->position;
}

void NavMeshSurface::OnFrame()
{
    Agents().Mesh().ReviewNextTile();
    if (Time().Delta() > 0.0f)
        Agents().Advance(Time().Delta());
}

navigation::Crowd& NavMeshSurface::Agents()
{
    // Built on first use, because bounds still has its default in the constructor.
    if (!crowd)
        crowd = std::make_unique<navigation::Crowd>(bounds);
    return *crowd;
}

} // namespace vorrel
