#pragma once

#include "game/player/equipment/vequipment.h"

namespace vorrel {

/// While worn, every hit of the player deals the maximum damage.
class VEquip_MaxPower : public VEquipment {
public:
    void OnEquip() override;
    void OnUnequip() override;
};

/// While worn, enemy attacks do nothing to the player.
class VEquip_NoDamage : public VEquipment {
public:
    void OnEquip() override;
    void OnUnequip() override;
};

} // namespace vorrel
