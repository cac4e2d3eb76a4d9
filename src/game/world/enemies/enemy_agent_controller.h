#pragma once

#include "game/world/enemies/agent_mode.h"
#include "kits/behaviour_graph/agent_controller.h"

namespace vorrel {

/// The agent controller of an enemy that can become the player's friend.
class EnemyAgentController : public AgentController {
public:
    // Each is optional.
    Ref<SceneObject> FriendsParts; ///< Shown on a friend.
    Ref<SceneObject> HitCollider;  ///< Active on a friend.
    Ref<SceneObject> HitBox;       ///< Active on any other.

    vorrel::AgentMode AgentMode() const { return agentMode; }
    /// Follow makes it a friend, and Escape ends the friendship.
    void SetAgentMode(vorrel::AgentMode mode);

    bool IsFriend() const { return FriendsParts && FriendsParts->IsActiveSelf(); }
    void SetIsFriend(bool isFriend);

private:
    vorrel::AgentMode agentMode = vorrel::AgentMode::Idle;
};

} // namespace vorrel
