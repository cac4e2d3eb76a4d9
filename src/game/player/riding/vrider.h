#pragma once

#include "game/core/update_from_ex.h"

namespace vorrel {

class AnimalRider;
class VVehicleChecker;

/// The rider seat: its object is what a ride carries. It takes Mount, Jump, Attack and the stick while the player
/// rides, for vehicles and for mountable animals alike, and carries the deer's body along, out of the way.
class VRider : public UpdateFromEx {
public:
    Ref<VVehicleChecker> VVehicleCheckerScript;
    Ref<AnimalRider> AnimalRiderScript; ///< Optional: mounts the animals.

    bool GetButtonDown_Mount();
    bool CanDismount() const;
    void Update_Rider(const Vec2& stick);
    void GetButtonDown_Jump();
    void GetButtonDown_Attack();

    /// While a vehicle is ridden, the deer's body sits in the seat without walking or colliding.
    void CarryBody(bool isCarried);

    /// Steers a mounted animal and passes it Attack: a mount leaves the player's state alone, so the dispatch of the
    /// ride's buttons does not reach it.
    void UpdateMe() override;
    void FixedUpdateMe() override { FollowSeat(); }
    void LateUpdateMe() override { FollowSeat(); }

protected:
    void OnFirstFrame() override;

private:
    void FollowSeat();

    Ref<SceneObject> characterRigidbody; ///< The deer's body.
    Ref<SceneObject> riderRigidbody;
    bool isCarrying = false;
};

} // namespace vorrel
