#pragma once

#include "engine/animation/animator.h"
#include "kits/vehicle/vehicle_wheel.h"

namespace vorrel {

/// Drives a RaycastVehicle from a handle: gas and brake, reverse once stopped, steering that tightens as the speed
/// drops, a jump, and for two-wheelers a balance that keeps them up and leans them into turns. The handle is small, as
/// riders pass the stick's x divided by 3 and its y halved: `steerPerHandle` and `gasPerHandle` bring it back to 1.
class VehicleController : public Component {
public:
    float acceleration = 9.0f;          ///< m/s² at full gas from a stand, whatever the mass.
    float fullThrottleVelocity = 22.0f; ///< m/s: the motor pulls less and less up to it.
    float reverseVelocity = 6.0f;       ///< m/s.
    float braking = 14.0f;              ///< m/s² with the handle against the way of travel.
    float coasting = 1.5f;              ///< m/s² that slow it down with the handle at rest.
    float maxSteer = 34.0f;             ///< Degrees of the steered wheels at full handle from a stand.
    float steerAtFullSpeed = 0.35f;     ///< The share of `maxSteer` that is left at full speed.
    float steerPerHandle = 3.0f;
    float gasPerHandle = 2.0f;
    float jumpForce = 6.0f;    ///< An upward change of speed in m/s.
    float jumpInterval = 0.5f; ///< Seconds between two jumps at least.

    /// Two-wheelers: how strongly the body is held upright, per second squared; 0 leaves it to the wheels.
    float balance = 0.0f;
    float leanPerSteer = 22.0f; ///< Degrees of lean into a turn at full steer and full speed.

    /// A vehicle with no steered wheel, as a balancer on two wheels side by side, turns on the spot instead: degrees
    /// a second at full handle.
    float spinPerSteer = 90.0f;

    Ref<Animator> animator; ///< Optional: it gets the trigger "Jump".

    /// Takes the handle of that input player from now on, starting from rest.
    void EnableControls(int inputPlayer);
    bool IsPlaying() const { return isPlaying; }

    /// x steers, y is gas (positive) or brake and reverse (negative).
    void SetHandle(const Vec2& handle);

    /// Pushes the body up, unless it jumped less than `jumpInterval` ago. True if the jump also reached the animator.
    bool Jump();

    /// Of the body, in m/s, whichever way it goes.
    float Speed() const;
    float FullThrottleVelocity() const { return fullThrottleVelocity; }

    void AddWheel(VehicleWheel& wheel) { wheels.emplace_back(wheel); }

protected:
    void OnCreated() override;
    void OnDisabled() override;
    void OnStep() override;

private:
    void Drive(float gas, float steer);
    void Balance(float steer);
    void Spin(float steer);

    Ref<RaycastVehicle> vehicle;
    Ref<Rigidbody> body;
    std::vector<Ref<VehicleWheel>> wheels;
    Vec2 handle;
    float lastJump = -1000.0f;
    bool isPlaying = false;
};

} // namespace vorrel
