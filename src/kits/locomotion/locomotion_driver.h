#pragma once

#include "engine/animation/animator.h"

namespace vorrel {

/// Walks a character whose clips carry no root motion: given a speed and a heading, it eases towards them, writes them
/// to the animator's "Speed", "AngularSpeed" and "Direction", and moves and turns the object as the walk would. A
/// heading wider than `turnOnSpotAngle` turns it on the spot before it walks on, so that it never walks in a circle.
/// While the animator plays one of the turning states below, it turns without moving on.
class LocomotionDriver : public Component {
public:
    static constexpr std::string_view turnOnSpotState = "Locomotion.TurnOnSpot";
    static constexpr std::string_view plantLeftState = "Locomotion.PlantNTurnLeft";
    static constexpr std::string_view plantRightState = "Locomotion.PlantNTurnRight";

    Ref<Animator> animator;          ///< Optional.
    float speedDampTime = 0.25f;     ///< Seconds to close most of a change of speed.
    float directionDampTime = 0.15f; ///< Seconds to close most of a change of heading.
    float metresPerSpeed = 1.3f;     ///< m/s at speed 1.
    float turnRate = 3.0f;           ///< Degrees a second for each degree of heading.
    float maxTurnSpeed = 240.0f;     ///< Degrees a second.
    float turnOnSpotAngle = 100.0f;  ///< Degrees: a street corner is walked round.

    /// Speed 0 stands; the direction is degrees to the right of its facing, -180..180.
    void SetLocomotion(float speed, float direction);

    float Speed() const { return speed; }
    bool IsTurningInPlace() const;
    float Direction() const { return direction; }

protected:
    void OnFrame() override;

private:
    float wantedSpeed = 0.0f;
    float wantedDirection = 0.0f;
    float speed = 0.0f;
    float direction = 0.0f;
};

} // namespace vorrel
