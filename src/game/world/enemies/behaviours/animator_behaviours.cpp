/*
 * Finds the animators that the behaviours drive and switches their parameters and root motion with
 * the state. An animator that is already set is kept at start, while AgentAction takes its own
 * from the controller at each entry.
 */
#include "game/world/enemies/behaviours/animator_behaviours.h"

#include "game/world/enemies/agent_animation_controller.h"

namespace vorrel {

void AnimatorBehaviour::OnStart()
{
    if (!animator)
        animator = Object().Get<Animator>();
}

void AgentAnimation::OnStateUpdate()
{
    ShowMoveSpeed(*animator, *agent);
}

void AgentAttack::SetAttacking(bool isAttacking)
{
    animator->applyRootMotion = isAttacking;
    animator->SetBool("isAttacking", isAttacking);
}

void AgentAction::OnStateBegin()
{
    animator = Controller() ? Controller()->GetAnimator() : nullptr;
    if (!animator)
        return;
    animator->SetTrigger(triggerName);
    // Keeps the setting found at entry, so that OnStateEnd puts that back and not a fixed value.
    hadRootMotion = std::exchange(animator->applyRootMotion, applyRootMotion);
}

void AgentAction::OnStateEnd()
{
    if (animator)
        animator->applyRootMotion = hadRootMotion;
}

} // namespace vorrel
