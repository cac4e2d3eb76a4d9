#pragma once

#include "engine/navigation/nav_mesh_agent.h"

namespace vorrel {

/// Takes up room among the agents for an object that moves by other means, so that a herd does not trample it.
class NavMeshObstacle : public NavMeshAgent {
protected:
    void OnCreated() override { updatePosition = updateRotation = false; }
    void OnFrame() override { SetNextPosition(Object().Position()); }
};

} // namespace vorrel
