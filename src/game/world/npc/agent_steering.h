#pragma once

#include "engine/navigation/nav_mesh_agent.h"

#include <optional>

namespace vorrel {

/// Sends an agent that stands on its mesh on to where the target is now, and lets it go if it was stopped. Says
/// where that is; nothing off the mesh or without a target.
inline std::optional<Vec3> FollowTarget(NavMeshAgent* agent, const SceneObject* target)
{
    if (!agent || !agent->IsOnNavMesh() || !target)
        return std::nullopt;
    const Vec3 at = target->Position();
    agent->SetDestination(at);
    agent->isStopped = false;
    return at;
}

} // namespace vorrel
