#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class VehicleChanger;

/// Decides when the player takes a vehicle and when it gets off: Mount inside a ride trigger rides, Mount while riding
/// gets off and always lands the player in Normal.
class VVehicleChecker : public UpdateFromEx {
public:
    bool CanRide() const;
    bool IsRiding() const { return bool(lastVehicleChanger); }

    bool RideCheck();
    bool GetOffCheck();
    bool GetButtonDown_Mount() { return RideCheck() || GetOffCheck(); }

    void Ride(VehicleChanger& changer);

    /// For a ride that could not begin: the player is itself again, as if it had never mounted.
    void RideFailed();

protected:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Ref<Collider> currentRideTriggerObj;
    Ref<VehicleChanger> lastVehicleChanger;
};

} // namespace vorrel
