/*
 * Starts and finishes the use of a weapon as Attack is pressed and released on a ridden vehicle.
 */
#include "game/vehicles/swapping/vehicle_item_controller.h"

#include "game/core/input_utility.h"
#include "game/player/equipment/vequipment.h"
#include "game/player/riding/vvehicle.h"

namespace vorrel {

void VehicleItemController::OnFirstFrame()
{
    vVehicle = Object().Get<VVehicle>();
}

bool VehicleItemController::IsRidden() const
{
    // An object without a `VVehicle` counts as ridden at all times, so its weapon needs no rider
    // to answer.
    return !vVehicle || vVehicle->IsRiding();
}

void VehicleItemController::UpdateMe()
{
    if (!vEquipment)
        return;
    const bool isRidden = IsRidden();
    if (isRidden && InputUtility::GetButtonDown("Attack")) {
        vEquipment->Use_Start();
        isUsing = true;
    }
    // Getting off with Attack held lets go of the weapon too.
    if (InputUtility::GetButtonUp("Attack") || (!isRidden && isUsing)) {
        vEquipment->Use_Finish();
        isUsing = false;
    }
}

} // namespace vorrel
