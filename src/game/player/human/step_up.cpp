/*
 * Lifts the human onto low obstacles with a short tween of the body's height. The step volume
 * reacts to contact, while its optional child vetoes the lift as long as it has touched something
 * recently.
 */
#include "game/player/human/step_up.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/player/human/talvex.h"
#include "game/player/vorrel_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {

void StepUpChild::UpdateMe()
{
    // A timeout clears the flag even when no exit event arrives.
    if (Time().Now() - lastStayTime > remainTime)
        IsTriggerStay = false;
}

void StepUpChild::OnTriggerStay(Collider& other)
{
    if (other.IsTrigger() || !LayerMask.Contains(other.Object().GetLayer()))
        return;
    IsTriggerStay = true;
    lastStayTime = Time().Now();
}

void StepUpChild::OnTriggerExit(Collider&)
{
    IsTriggerStay = false;
}

void StepUp::OnFirstFrame()
{
    if (!talvex)
        talvex = Object().GetInParents<TalvexController::Talvex>();
    if (stepUpChild)
        stepUpChild->LayerMask = layerMask;
    remainingTime = waitTime;
}

void StepUp::UpdateMe()
{
    remainingTime -= Time().Delta();
}

void StepUp::OnTriggerStay(Collider& other)
{
    // The hidden human follows the deer and climbs nothing.
    if (!VorrelManager::StateEquals(VSTATE::Human) || !talvex)
        return;
    if (remainingTime > 0.0f || other.IsTrigger() || (stepUpChild && stepUpChild->IsTriggerStay) || !talvex->isGrounded)
        return;
    if (!layerMask.Contains(other.Object().GetLayer()) || Approximately(VorrelManager::MoveInput(), Vec2()))
        return;
    SceneObject& body = talvex->Object();
    // The target depends on the volume and not on the obstacle: a volume at height 1.0 lifts the
    // body to 1.4.
    const float height = Object().Position().y + up;
    const auto get = [&body] { return body.Position().y; };
    // x and z are read afresh at each call, so walking goes on during the lift.
    const auto set = [&body](float y) { body.SetPosition({body.Position().x, y, body.Position().z}); };
    tween::To(body, get, set, height, duration);
    remainingTime = waitTime;
}

} // namespace vorrel
