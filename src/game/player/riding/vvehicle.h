#pragma once

#include "game/core/update_from_ex.h"
#include "game/vehicles/city_vehicle_type.h"

#include <optional>

namespace vorrel {

class EnemyHitBox;
class LookAtIk;
class VHitColliderSpecial;
class ZebraSkin;

/// The player's side of a ride: on every ride template, it sets the camera, the hit box and the attack volume for the
/// ride, and gives each kind of ride its own touches.
class VVehicle : public UpdateFromEx {
public:
    VehicleType vehicleType = VehicleType::Other;
    Ref<ZebraSkin> zebraSkin;                     ///< Found at the start, for a zebra.
    Ref<VHitColliderSpecial> vHitColliderSpecial; ///< What the ride hurts.
    Ref<SceneObject> vHitBoxTransform;            ///< Optional: where the player can be hit while riding.
    Ref<EnemyHitBox> enemyHitBox;                 ///< Optional: the parked vehicle's own, hidden while ridden.
    Ref<LookAtIk> lookAt;                         ///< Optional: the dragon's.
    /// For a ride that the stick pushes along the camera's up: while it is ridden, the view looks down on it by at
    /// least this many degrees, from behind.
    std::optional<float> cameraTilt;

    bool IsRiding() const { return isRiding; }

    void RideOn();
    void RideOff();

    void UpdateMe() override;

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    bool isRiding = false;
};

} // namespace vorrel
