/*
 * Shows the boots for the current body and scales movement speed while they are worn.
 * StateChanged, which VEquipChecker also calls, swaps only the models; equipping and unequipping
 * change the speed too. appliedFactor remembers what is already multiplied in, so that it can be
 * taken out again.
 */
#include "game/player/equipment/vequip_boots.h"

#include "engine/animation/animator.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vorrel_manager.h"
#include "kits/locomotion/animal_locomotion.h"

namespace vorrel {

void VEquip_Boots::StateChanged(VSTATE vSTATE)
{
    if (!IsEquipped)
        return;
    HideAll();
    const VSTATE shown = vSTATE == VSTATE::Human || vSTATE == VSTATE::Ride ? vSTATE : VSTATE::Normal;
    if (const auto found = Boots.find(shown); found != Boots.end()) {
        for (const Ref<SceneObject>& boot : found->second) {
            if (boot)
                boot->SetActive(true);
        }
    }
}

void VEquip_Boots::OnEquip()
{
    VEquipment::OnEquip();
    // Comes after the base call because StateChanged does nothing unless IsEquipped is already
    // set.
    StateChanged(VorrelManager::CurrentSTATEValue());
    SetSpeed(speedFactor);
}

void VEquip_Boots::OnUnequip()
{
    VEquipment::OnUnequip();
    HideAll();
    SetSpeed(1.0f);
}

void VEquip_Boots::HideAll()
{
    for (const auto& [state, models] : Boots) {
        for (const Ref<SceneObject>& boot : models) {
            if (boot)
                boot->SetActive(false);
        }
    }
}

void VEquip_Boots::SetSpeed(float factor)
{
    const VorrelManager* hub = VorrelManager::Instance();
    // An unchanged factor ends here, so equipping twice does not double the speed twice.
    if (!hub || !hub->HeadControllerScript || appliedFactor == factor)
        return;
    if (AnimalLocomotion* animal = hub->HeadControllerScript->animal.Get()) {
        // Scaling by the ratio keeps the locomotion's own tuning: putting the boots on gives 2 / 1
        // = 2, taking them off 1 / 2 = 0.5, which brings the old speeds back.
        const float change = factor / appliedFactor;
        animal->walkSpeed *= change;
        animal->trotSpeed *= change;
        animal->runSpeed *= change;
    }
    if (hub->Animator_Normal)
        hub->Animator_Normal->speed = factor;
    if (hub->Animator_Human)
        hub->Animator_Human->speed = factor;
    appliedFactor = factor;
}

} // namespace vorrel
