#pragma once

#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Points its object the way its agent wants to go; a walker reads the heading off it.
class AgentDesCheck : public UpdateFromEx {
public:
    Ref<NavMeshAgent> agent;

    void UpdateMe() override;
};

} // namespace vorrel
