/*
 * Flies the body by forces: lift along the world's up, torque about its own up and thrust along
 * its forward. Until upTime has passed since startTime, lift is held at 1 and no input is read;
 * after that ReadInput ramps hMove, which drives turn, thrust and roll alike.
 */
#include "game/vehicles/ride/vvehicle_fly.h"

#include "engine/time/clock.h"
#include "game/core/input_utility.h"

namespace vorrel {
namespace {

constexpr float deadZone = 0.5f; ///< Of the stick on each axis.

float StepBack(float value, float step)
{
    return value > 0.0f ? -step : value < 0.0f ? step : 0.0f;
}

} // namespace

void VVehicleFly::StartUp()
{
    startTime = Time().Now();
}

void VVehicleFly::FixedUpdateMe()
{
    if (!IsEnabled || !myRigidbody)
        return;
    const float step = Time().Delta();
    if (Time().Now() - startTime > upTime)
        ReadInput();
    else
        lift = 1.0f;

    Rigidbody& body = *myRigidbody;
    body.SetDrag(drag, body.AngularDrag());
    body.AddForce(axis::up * (liftPower * lift * step), ForceMode::VelocityChange);

    // Forward input weakens the turn: with hMove at (1, 1) the result is 1.5 - 1 = 0.5, while
    // without forward input it stays 1.
    const float turn =
        std::lerp(hMove.x, hMove.x * (turnTiltForcePercent - std::abs(hMove.y)), std::max(0.0f, hMove.y));
    hTurn = std::lerp(hTurn, TurnForce * turn, step * TurnForce);
    body.AddTorque(Object().Up() * (hTurn * body.Mass()), ForceMode::Force);
    body.AddForce(Object().Forward() * (hMove.y * ForwardForce * body.Mass()), ForceMode::Force);

    hTilt.x = std::lerp(hTilt.x, hMove.x * TurnTiltForce, step);
    // Rewriting the angles in each step keeps the heading but drops whatever pitch and roll
    // physics gave the body.
    Object().SetLocalEulerAngles({0.0f, Object().LocalEulerAngles().y, -hTilt.x});
}

void VVehicleFly::OnFirstFrame()
{
    myRigidbody = Object().Get<Rigidbody>();
}

void VVehicleFly::ReadInput()
{
    const float step = Time().Delta();
    Vec2 change{StepBack(hMove.x, step), StepBack(hMove.y, step)};
    lift = 0.0f;
    if (InputUtility::GetButton("Jump"))
        lift = 1.0f;
    // Read after Jump, so Human wins when both are held.
    if (InputUtility::GetButton("Human"))
        lift = -1.0f;
    const Vec2 stick = InputUtility::LeftStick();
    if (stick.y > deadZone)
        change.y = step;
    else if (stick.y < -deadZone)
        change.y = -step;
    if (stick.x < -deadZone)
        change.x = -step;
    else if (stick.x > deadZone)
        change.x = step;
    // The input grows by one step per tick, so a held stick takes about a second from 0 to full.
    hMove.x = std::clamp(hMove.x + change.x, -1.0f, 1.0f);
    hMove.y = std::clamp(hMove.y + change.y, -1.0f, 1.0f);
}

} // namespace vorrel
