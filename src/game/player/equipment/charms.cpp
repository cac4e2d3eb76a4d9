/*
 * Two worn items that each raise a flag on VorrelManager when put on and lower it when taken off.
 * The flag is a plain value, not a count, so taking the item off clears it whoever set it.
 */
#include "game/player/equipment/charms.h"

#include "game/player/vorrel_manager.h"

namespace vorrel {

void VEquip_MaxPower::OnEquip()
{
    VEquipment::OnEquip();
    if (VorrelManager* hub = VorrelManager::Instance())
        hub->IsMaxPower = true;
}

void VEquip_MaxPower::OnUnequip()
{
    VEquipment::OnUnequip();
    if (VorrelManager* hub = VorrelManager::Instance())
        hub->IsMaxPower = false;
}

void VEquip_NoDamage::OnEquip()
{
    VEquipment::OnEquip();
    if (VorrelManager* hub = VorrelManager::Instance())
        hub->IsNoDamage = true;
}

void VEquip_NoDamage::OnUnequip()
{
    VEquipment::OnUnequip();
    if (VorrelManager* hub = VorrelManager::Instance())
        hub->IsNoDamage = false;
}

} // namespace vorrel
