/*
 * Starting the attack plays the particles, switches on the fire volume and tweens the jaw open;
 * finishing it, equipping and unequipping all go through FireEnd, which undoes this.
 */
#include "game/player/equipment/fire_breathers.h"

#include "kits/tween/tweens.h"

namespace vorrel {

void VEquip_China::OnEquip()
{
    VEquip_Gun::OnEquip();
    FireEnd();
}

void VEquip_China::OnUnequip()
{
    // Use_Start does not set IsUsing, so a caller that tests it, as VEquipChecker::Unequip does,
    // may not call Use_Finish; the fire is stopped here instead.
    FireEnd();
    VEquip_Gun::OnUnequip();
}

void VEquip_China::Use_Start()
{
    if (fire)
        fire->Play();
    if (FireCollider)
        FireCollider->SetActive(true);
    if (jaw)
        tween::LocalRotate(*jaw, Euler(jawZ2), jawSpeed);
}

void VEquip_China::Use_Finish()
{
    FireEnd();
}

void VEquip_China::FireEnd()
{
    if (fire)
        fire->Stop();
    if (FireCollider)
        FireCollider->SetActive(false);
    if (jaw && jaw->IsActive())
        tween::LocalRotate(*jaw, Euler(jawZ1), jawSpeed);
}

} // namespace vorrel
