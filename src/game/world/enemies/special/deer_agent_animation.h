#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Lets a deer's own animator, which knows the player's parameters, run an enemy deer: its legs keep up with its agent,
/// and it kicks while the graph holds the enemies' attack bool.
class DeerAgentAnimation : public UpdateFromEx {
public:
    Ref<Animator> animator;
    Ref<NavMeshAgent> agent;

    void UpdateMe() override
    {
        if (!animator || !agent)
            return;
        animator->SetFloat("Speed", Length(Horizontal(agent->Velocity())));
        animator->SetBool("Grounded", true);
        animator->SetBool("IsAttacking", animator->GetBool("isAttacking"));
    }

protected:
    void OnCreated() override { order = ApplicationUpdateOrder::AgentAnimationController; }
};

} // namespace vorrel
