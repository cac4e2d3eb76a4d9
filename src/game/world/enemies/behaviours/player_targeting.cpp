/*
 * Finds the object that stands for the player and lets enemy graphs react to it. The lookup is
 * made afresh on each call, and both the manager and its hit box may be absent.
 */
#include "game/world/enemies/behaviours/player_targeting.h"

#include "game/player/health/vhitbox.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

SceneObject* PlayerTarget()
{
    const VorrelManager* hub = VorrelManager::Instance();
    return hub && hub->VHitboxScript ? &hub->VHitboxScript->Object() : nullptr;
}

void DeerDownTransition::OnStateUpdate()
{
    if (!VorrelManager::Instance())
        return;
    // Tested on every update, so a player who gets up while the state runs is noticed.
    Transition(VorrelManager::StateEquals(VSTATE::Ragdoll) ? downState : upState);
}

void OutputVorrelTransform::OnStateBegin()
{
    SceneObject* player = PlayerTarget();
    if (!player)
        Log("ターゲットないよ");
    outputSlot.Set(player ? player : &Object());
}

} // namespace vorrel
