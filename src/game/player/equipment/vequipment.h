#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

/// One wearable item. Every item that can ever be worn waits hidden inside the player object; wearing it shows it.
class VEquipment : public UpdateFromExSerialized {
public:
    bool IsEquipped = false; ///< Worn from the start.
    bool IsUsing = false;    ///< The attack is held.

    VEquipment() { order = ApplicationUpdateOrder::VEquipment; }

    virtual void OnEquip();
    virtual void OnUnequip();
    virtual void Use_Start() { IsUsing = true; }
    virtual void Use_Finish() { IsUsing = false; }

protected:
    void OnCreated() override;
};

} // namespace vorrel
