#pragma once

#include "engine/scene/template.h"
#include "game/core/update_from_ex.h"

namespace vorrel::strida {

/// Where the parked robot waits. With the player close by, "Mount" swaps the parked model for a rideable copy and
/// seats the player in it; "Mount" again gets off and parks the robot where it stands.
class RoboRide : public UpdateFromEx {
public:
    Ref<SceneObject> parked; ///< The still model.
    Template rideTemplate;   ///< Its root carries a RoboSeat.
    float reach = 8;         ///< Metres from the parked robot within which the player can get in.
    float camDistance = 14;  ///< Of the chase camera while riding, in metres.
    Ref<SceneObject> rideCopy;

    bool IsRidden() const { return bool(rideCopy); }
    void Ride();
    void GetOff();
    void UpdateMe() override;

protected:
    void OnDisabled() override;

private:
    float normalCamDistance = 0;
};

/// On the rideable copy: keeps the player in the cockpit while it walks.
class RoboSeat : public UpdateFromEx {
public:
    Ref<SceneObject> seat;
    Ref<SceneObject> body;     ///< Where the robot really is; the parked model goes there.
    Ref<SceneObject> aimPoint; ///< Follows the camera's view, for the gun to turn to.
    float aimDistance = 40;

    void FixedUpdateMe() override { HoldRider(); }
    void LateUpdateMe() override;

private:
    void HoldRider() const;
};

} // namespace vorrel::strida
