#pragma once

#include "game/core/update_from_ex.h"
#include "game/player/equipment/vequip_type.h"

namespace vorrel {

/// Marks a pick-up in the world. It sits on a trigger tagged "EquipTrigger", a child of the pick-up that taking it
/// destroys.
class VEquipChanger : public UpdateFromEx {
public:
    VEquipType EquipType = VEquipType::Other;

    VEquipChanger() { order = ApplicationUpdateOrder::VEquipChanger; }
};

} // namespace vorrel
