/*
 * Each update reads what the hand holds or could take and sets both prompts from it. They never
 * show together, since one needs isGrabing to be false and the other needs it true.
 */
#include "game/ui/food_prompt.h"

#include "engine/physics/joint.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/world/npc/feed.h"

namespace vorrel {
namespace {

bool IsFood(const SceneObject* object)
{
    // The Feed may sit higher up than the part that the hand touches.
    return object && object->IsActive() && object->GetInParents<Feed>();
}

} // namespace

void FoodPrompt::OnCreated()
{
    for (const Ref<SceneObject>& prompt : {pickUp, putDown}) {
        if (prompt)
            prompt->SetActive(false);
    }
}

void FoodPrompt::UpdateMe()
{
    const VorrelManager* hub = VorrelManager::Instance();
    const VGrabChecker* hand = hub ? hub->VGrabCheckerScript.Get() : nullptr;
    const VInputManager* input = VInputManager::Instance();
    // When this is false, both prompts go off, even with food in the hand.
    const bool isAsked = hand && input && input->IsEnableInput && VorrelManager::StateIsNormalOrHuman();
    // What is held is known only through the grab joint's connected body.
    const Rigidbody* held = isAsked && hand->isGrabing && hand->joint ? hand->joint->ConnectedBody() : nullptr;
    const bool isInReach = isAsked && !hand->isGrabing && IsFood(hand->CurrentTarget.Get());
    const bool isCarried = held && IsFood(&held->Object());
    if (pickUp)
        pickUp->SetActive(isInReach);
    if (putDown)
        putDown->SetActive(isCarried);
}

} // namespace vorrel
