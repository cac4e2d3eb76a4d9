#include "game/player/equipment/vequipment.h"

namespace vorrel {

void VEquipment::OnEquip()
{
    IsEquipped = true;
    Object().SetActive(true);
}

void VEquipment::OnUnequip()
{
    IsEquipped = false;
    Object().SetActive(false);
}

void VEquipment::OnCreated()
{
    // Before any part starts, so that the driver may equip saved items over this.
    if (IsEquipped)
        OnEquip();
    else
        OnUnequip();
}

} // namespace vorrel
