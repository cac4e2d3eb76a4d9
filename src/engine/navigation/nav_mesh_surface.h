#pragma once

#include "engine/navigation/nav_area.h"

namespace vorrel {

namespace navigation {
class Crowd;
}

/// The scene's navigation mesh, and what moves its agents. Only colliders on Layer::Ground are walked on; the other
/// solid colliders without a body stand in the way. It bakes one tile a frame, and at once wherever it is asked about.
/// Afterwards it goes on looking at one tile a frame, so a fallen building's ground opens within a few seconds.
class NavMeshSurface : public Component {
public:
    Bounds bounds; ///< In the world. Set it in the template.

    NavMeshSurface();
    ~NavMeshSurface() override;

    /// The nearest point of the scene's mesh, if there is one that near.
    static std::optional<Vec3> NearestPoint(const Vec3& point, float maxDistance, std::optional<NavArea> area = {});

protected:
    void OnFrame() override;

private:
    friend class NavMeshAgent;

    navigation::Crowd& Agents();

    std::unique_ptr<navigation::Crowd> crowd;
};

} // namespace vorrel
