/*
 * Putting the item on writes stronger jump values into the deer's locomotion and the human's jump
 * ability, and taking it off writes the plain ones back. Separately, an animator hook reports each
 * entry into a jump state, which reaches JetEffect at once for the human and after waitTime for
 * the deer.
 */
#include "game/player/equipment/jump_boosters.h"

#include "engine/time/clock.h"
#include "game/player/equipment/vequip_checker.h"
#include "game/player/human/jump_ability.h"
#include "game/player/human/vhuman.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "kits/locomotion/animal_locomotion.h"

namespace vorrel {

void VEquip_LA::OnEquip()
{
    VEquipment::OnEquip();
    SetJump(boostedJump, boostedHumanJump);
}

void VEquip_LA::OnUnequip()
{
    VEquipment::OnUnequip();
    SetJump(plainJump, plainHumanJump);
}

// Writes fixed values instead of scaling, so repeated calls do not add up. A missing deer or human
// is skipped without holding up the other.
void VEquip_LA::SetJump(float multiplier, float humanPower)
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub)
        return;
    if (hub->HeadControllerScript && hub->HeadControllerScript->animal)
        hub->HeadControllerScript->animal->jumpHeightMultiplier = multiplier;
    if (hub->VHumanScript) {
        if (auto* jump = hub->VHumanScript->Object().Get<TalvexController::JumpAbility>())
            jump->jumpPower = humanPower;
    }
}

void VEquip_LA::OnJump_Human()
{
    JetEffect();
}

void VEquip_LA::OnJump_Deer()
{
    if (Object().IsActive())
        After(Seconds{waitTime}, [this] { JetEffect(); });
}

void VEquip_LA::JetEffect()
{
    // Wearing is tested here because a delayed deer call may arrive after the item was taken off.
    // With coolTime 1, a burst at second 10 blocks calls up to and including second 11.
    if (!Object().IsActive() || !IsEquipped || Time().Now() - lastTime <= coolTime)
        return;
    lastTime = Time().Now();
    for (const Ref<ParticleSystem>& jet : {Jet_R, Jet_L}) {
        if (jet)
            jet->Play();
    }
    if (sfx_exp_boost)
        sfx_exp_boost->Play();
    if (const VorrelManager* hub = VorrelManager::Instance(); hub && hub->VEquipCheckerScript)
        hub->VEquipCheckerScript->Fire_Spine();
}

void DeerJumpBehaviour::OnStateEnter(Animator&)
{
    // Looked up on first need and then kept; a failed lookup is tried again at the next jump.
    if (!la) {
        const VorrelManager* hub = VorrelManager::Instance();
        if (hub && hub->VEquipCheckerScript)
            la = dynamic_cast<VEquip_LA*>(hub->VEquipCheckerScript->Item(VEquipType::LA));
    }
    if (!la)
        return;
    if (isHuman)
        la->OnJump_Human();
    else
        la->OnJump_Deer();
}

} // namespace vorrel
