/*
 * Ties the animator's states to components on its object: a state's start or end jumps the
 * behaviour graph, ends the fighter's hits, or stops and resumes the agent. The components are
 * looked up at each call, so the hooks keep no reference to them.
 */
#include "game/world/enemies/enemy_state_hooks.h"

#include "game/player/combat/fighter.h"
#include "kits/behaviour_graph/agent_controller.h"
#include "kits/behaviour_graph/behaviour_graph.h"

namespace vorrel {
namespace {

// Shared by the two attack hooks, which differ in whether they act on entry or on exit.
void EndHits(const Animator& animator)
{
    if (auto* fighter = animator.Object().Get<Fighter>())
        fighter->OnHitEventEnd();
}

} // namespace

void GraphStateChanger::OnStateEnter(Animator& animator)
{
    if (auto* graph = animator.Object().Get<BehaviourGraph>())
        graph->Jump(StateName);
}

void AttackFinishedState::OnStateEnter(Animator& animator)
{
    EndHits(animator);
}

void AttackStateMachineBehaviour::OnStateExit(Animator& animator)
{
    EndHits(animator);
}

void AgentStopBehavior::OnStateEnter(Animator& animator)
{
    if (auto* controller = animator.Object().Get<AgentController>())
        controller->Stop();
}

void AgentStopBehavior::OnStateExit(Animator& animator)
{
    if (auto* controller = animator.Object().Get<AgentController>())
        controller->Resume();
}

} // namespace vorrel
