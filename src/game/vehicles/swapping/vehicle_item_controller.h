#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class VEquipment;
class VVehicle;

/// On a ride with a weapon of its own: Attack uses the weapon while the ride is ridden.
class VehicleItemController : public UpdateFromEx {
public:
    Ref<VEquipment> vEquipment;

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    /// An animal that stays in the world between rides answers only while it carries the player.
    bool IsRidden() const;

    Ref<VVehicle> vVehicle;
    bool isUsing = false;
};

} // namespace vorrel
