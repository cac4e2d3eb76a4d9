/*
 * Eases speed and direction each frame towards what SetLocomotion last asked for, hands them to
 * the animator, then turns and moves the object itself. The wanted heading is relative to the
 * facing, so each turn made is taken off it, and one call is enough for a whole turn.
 */
#include "kits/locomotion/locomotion_driver.h"

#include "engine/math/rotation.h"
#include "engine/time/clock.h"

namespace vorrel {
namespace {

float Damped(float value, float wanted, float dampTime, float seconds)
{
    if (dampTime <= 0.0f)
        return wanted;
    // Exponential easing does not depend on the frame rate: after one dampTime about 63% of the
    // gap is closed, however many frames that took.
    return value + (wanted - value) * (1.0f - std::exp(-seconds / dampTime));
}

} // namespace

void LocomotionDriver::SetLocomotion(float newSpeed, float newDirection)
{
    wantedSpeed = newSpeed;
    wantedDirection = std::clamp(newDirection, -180.0f, 180.0f);
}

bool LocomotionDriver::IsTurningInPlace() const
{
    if (!animator)
        return false;
    const std::string& state = animator->CurrentState();
    return state == turnOnSpotState || state == plantLeftState || state == plantRightState;
}

void LocomotionDriver::OnFrame()
{
    const float seconds = Time().Delta();
    if (seconds <= 0.0f)
        return;
    // Asked for 120 degrees, it slows towards 0 until no more than 100 remain, then picks up speed
    // again.
    const bool turnsOnSpot = std::abs(wantedDirection) > turnOnSpotAngle;
    speed = Damped(speed, turnsOnSpot ? 0.0f : wantedSpeed, speedDampTime, seconds);
    direction = Damped(direction, wantedDirection, directionDampTime, seconds);
    const float angularSpeed = std::clamp(direction * turnRate, -maxTurnSpeed, maxTurnSpeed);
    if (animator) {
        animator->SetFloat("Speed", speed);
        animator->SetFloat("AngularSpeed", angularSpeed);
        animator->SetFloat("Direction", direction);
    }
    SceneObject& body = Object();
    // A turn of this frame never overshoots the heading that it was asked for.
    const float turn = std::clamp(angularSpeed * seconds, -std::abs(wantedDirection), std::abs(wantedDirection));
    body.SetRotation(body.Rotation() * Euler(0.0f, turn, 0.0f));
    wantedDirection -= turn;
    if (!IsTurningInPlace())
        body.SetPosition(body.Position() + body.Forward() * (speed * metresPerSpeed * seconds));
}

} // namespace vorrel
