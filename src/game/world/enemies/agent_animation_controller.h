#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Tells an enemy's animator how fast its agent goes. The animator takes the square of the speed.
inline void ShowMoveSpeed(Animator& animator, const NavMeshAgent& agent, float ratio = 1.0f)
{
    animator.SetFloat("MoveSpeed", SquaredLength(agent.Velocity()) * ratio);
}

/// Keeps the legs moving at the speed of the agent, in every state. Its object must have an agent and an animator.
class AgentAnimationController : public UpdateFromEx {
public:
    float AnimWalkRatio = 1.0f;

    void UpdateMe() override { ShowMoveSpeed(*animator, *agent, AnimWalkRatio); }

protected:
    void OnCreated() override
    {
        order = ApplicationUpdateOrder::AgentAnimationController;
        agent = Object().Get<NavMeshAgent>();
        animator = Object().Get<Animator>();
    }

private:
    Ref<NavMeshAgent> agent;
    Ref<Animator> animator;
};

} // namespace vorrel
