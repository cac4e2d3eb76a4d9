/*
 * Takes a hint from waiting to shown to seen. An unbroken moment builds up dueFor, the prompt
 * shows once that reaches delay, and the end of a shown moment writes the save. The subclasses
 * only answer IsMoment, from the player's state and what is around it.
 */
#include "game/ui/first_time_hint.h"

#include "engine/scene/find.h"
#include "engine/storage/user_data.h"
#include "engine/time/clock.h"
#include "game/mechanisms/switches/switch.h"
#include "game/player/checkers/vgrab_checker.h"
#include "game/player/human/climbing_ability.h"
#include "game/player/human/talvex.h"
#include "game/player/human/vhuman.h"
#include "game/player/vbread.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void FirstTimeHint::OnCreated()
{
    isSeen = SaveStore().Load(saveKey, false);
    if (prompt)
        prompt->SetActive(false);
}

void FirstTimeHint::UpdateMe()
{
    if (isSeen)
        return;
    const VInputManager* input = VInputManager::Instance();
    // Input going off ends the moment too, so a prompt that was showing then counts as seen.
    const bool isMoment = input && input->IsEnableInput && IsMoment();
    // Read before dueFor is reset below, or the end of a shown moment would go unnoticed.
    const bool wasShown = dueFor >= delay;
    // With a delay of 0.5, two spells of 0.4 seconds with a gap between them show nothing.
    dueFor = isMoment ? dueFor + Time().Delta() : 0.0f;
    if (prompt)
        prompt->SetActive(dueFor >= delay);
    if (wasShown && !isMoment) {
        isSeen = true;
        SaveStore().Save(saveKey, true);
    }
}

bool LeaveBreadHint::IsMoment() const
{
    return VBread::IsPlayerBread() && VorrelManager::StateIsNormalOrHuman();
}

bool ClimbUpHint::IsMoment() const
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub || !hub->VHumanScript || !VorrelManager::StateEquals(VSTATE::Human))
        return false;
    const auto* engine = hub->VHumanScript->Object().Get<TalvexController::Talvex>();
    // The cast gives null for any other ability.
    return engine && dynamic_cast<const TalvexController::ClimbingSystem::ClimbingAbility*>(engine->ActiveAbility());
}

bool CarryDogHint::IsMoment() const
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub || (hub->VGrabCheckerScript && hub->VGrabCheckerScript->isGrabing) ||
        !VorrelManager::StateIsNormalOrHuman())
        return false;
    const Vec3 player = VorrelManager::VPosition();
    // Goes through every switch, so the cheaper tests come first.
    for (const plates::SwitchKey* key : FindAll<plates::SwitchKey>()) {
        if (key->KeyType == plates::SwitchKeyType::Dog && Distance(key->Object().Position(), player) < reach)
            return true;
    }
    return false;
}

} // namespace vorrel
