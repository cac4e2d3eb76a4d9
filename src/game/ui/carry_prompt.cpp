/*
 * At every update, works out what the hand can reach or is holding and sets the three prompts from
 * that alone, so nothing carries over between updates. The two cases exclude each other: reach
 * needs a free hand, holding needs a grabbing one. If the manager, hand or input is missing, input
 * is disabled or the player's state does not fit, both are null and every prompt goes out.
 */
#include "game/ui/carry_prompt.h"

#include "engine/physics/joint.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/world/fires/fire_victim.h"
#include "game/world/npc/carried_body.h"
#include "game/world/npc/feed.h"

namespace vorrel {
namespace {

// Searching through the parents lets a hit on a child part find the component higher up. A null or
// inactive object gives false.
template <typename T>
bool Is(const SceneObject* object)
{
    return object && object->IsActive() && object->GetInParents<T>();
}

} // namespace

void CarryPrompt::OnCreated()
{
    for (const Ref<SceneObject>& prompt : {pickUp, putDown, carryOut}) {
        if (prompt)
            prompt->SetActive(false);
    }
}

void CarryPrompt::UpdateMe()
{
    const VorrelManager* hub = VorrelManager::Instance();
    const VGrabChecker* hand = hub ? hub->VGrabCheckerScript.Get() : nullptr;
    const VInputManager* input = VInputManager::Instance();
    const bool isAsked = hand && input && input->IsEnableInput && VorrelManager::StateIsNormalOrHuman();
    const SceneObject* inReach = isAsked && !hand->isGrabing ? hand->CurrentTarget.Get() : nullptr;
    // A grab whose joint is missing, or has no connected body, counts as holding nothing.
    const Rigidbody* held = isAsked && hand->isGrabing && hand->joint ? hand->joint->ConnectedBody() : nullptr;
    if (pickUp)
        pickUp->SetActive(Is<Feed>(inReach));
    if (putDown)
        putDown->SetActive(held && Is<Feed>(&held->Object()));
    if (carryOut) {
        // Is() is false for null, so `inReach` can be followed once it has passed.
        const FireVictim* victim = Is<CarriedBody>(inReach) ? inReach->GetInParents<FireVictim>() : nullptr;
        carryOut->SetActive(victim && victim->IsTrapped()); // Once saved, there is no fire to carry it from.
    }
}

} // namespace vorrel
