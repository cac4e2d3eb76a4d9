/*
 * Drives the animator's "Speed" float, r_high during use and r_low on equip, unequip and release,
 * and shows or hides the snorkel along with the item; either reference may be empty.
 */
#include "game/player/equipment/vequip_fish.h"

namespace vorrel {

void VEquip_Fish::SetSpeed(float speed)
{
    if (animator)
        animator->SetFloat("Speed", speed);
}

void VEquip_Fish::OnEquip()
{
    VEquipment::OnEquip();
    SetSpeed(r_low);
    if (snorkel)
        snorkel->SetActive(true);
}

void VEquip_Fish::OnUnequip()
{
    VEquipment::OnUnequip();
    SetSpeed(r_low);
    if (snorkel)
        snorkel->SetActive(false);
}

void VEquip_Fish::Use_Start()
{
    IsUsing = true;
    SetSpeed(r_high);
}

void VEquip_Fish::Use_Finish()
{
    IsUsing = false;
    SetSpeed(r_low);
}

} // namespace vorrel
