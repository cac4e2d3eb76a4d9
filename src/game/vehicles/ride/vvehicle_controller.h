#pragma once

#include "game/core/update_from_ex.h"
#include "kits/vehicle/vehicle_controller.h"

namespace vorrel {

class VVehicle;

/// On every ride copy: it exists only while the player rides, gives the seat and the get-off point, shows one of the
/// copy's looks, lets the copy hurt only while it is steered, jumps on Jump and, in the future, makes it fly.
class VVehicleController : public UpdateFromEx {
public:
    Ref<SceneObject> meshTransform;  ///< Optional: its children are the copy's looks.
    Ref<SceneObject> ridePosition;   ///< Optional: where the rider sits.
    Ref<SceneObject> GetOffPosition; ///< Optional: where the parked vehicle is put back.

    /// The controller's own object where no seat is set.
    SceneObject& RidePosition();

    void MeshChange(int index);

    void UpdateMe() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    Ref<VehicleController> kitController;
    Ref<VVehicle> vVehicle;
};

} // namespace vorrel
