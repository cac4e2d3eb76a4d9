#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

namespace vorrel {

/// Flies a ride copy in the future: it climbs by itself for a moment, then rises on Jump, sinks on Human, turns and
/// thrusts from the stick and rolls into its turns without ever pitching.
class VVehicleFly : public UpdateFromEx {
public:
    float TurnForce = 3.0f;
    float ForwardForce = 10.0f;               ///< m/s² at full forward input.
    float TurnTiltForce = 30.0f;              ///< Degrees of roll at full turn.
    float turnTiltForcePercent = 1.5f;        ///< How much forward input takes off the turn.
    static constexpr float upTime = 1.0f;     ///< Seconds of climbing after take-off.
    static constexpr float liftPower = 50.0f; ///< m/s² up or down at full lift.
    float drag = 2.0f; ///< Of the body in flight: without it a car would coast upwards for ever after a climb.

    Vec2 hMove; ///< x turn, y forward, each in -1..1.
    Vec2 hTilt; ///< x: the roll in degrees.
    float hTurn = 0.0f;
    bool IsEnabled = false;
    float lift = 0.0f; ///< -1 down, 0 hold, 1 up.
    float startTime = 0.0f;

    /// Climbs by itself again, from now.
    /// Named by the design; nothing in the game calls it yet.
    void StartUp();

    void FixedUpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void ReadInput();

    Ref<Rigidbody> myRigidbody;
};

} // namespace vorrel
