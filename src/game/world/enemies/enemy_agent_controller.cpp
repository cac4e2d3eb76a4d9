/*
 * Stores the agent's mode and swaps the objects that tell a friend from a foe.
 */
#include "game/world/enemies/enemy_agent_controller.h"

namespace vorrel {

void EnemyAgentController::SetAgentMode(vorrel::AgentMode mode)
{
    agentMode = mode;
    // Other modes leave the friendship as it was.
    if (mode == vorrel::AgentMode::Follow || mode == vorrel::AgentMode::Escape)
        SetIsFriend(mode == vorrel::AgentMode::Follow);
}

void EnemyAgentController::SetIsFriend(bool isFriend)
{
    // IsFriend() reads this object's active flag back, so without it the enemy never counts as a
    // friend.
    if (FriendsParts)
        FriendsParts->SetActive(isFriend);
    if (HitBox)
        HitBox->SetActive(!isFriend);
    if (HitCollider)
        HitCollider->SetActive(isFriend);
}

} // namespace vorrel
