/*
 * Turns its object along the agent's desired velocity and keeps the last heading when there is
 * none.
 */
#include "game/world/npc/agent_des_check.h"

namespace vorrel {

void AgentDesCheck::UpdateMe()
{
    if (!agent)
        return;
    const Vec3 way = Normalized(agent->DesiredVelocity());
    if (way != Vec3())
        Object().SetRotation(LookRotation(way));
}

} // namespace vorrel
