#include "kits/vehicle/vehicle_controller.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "kits/vehicle/vehicle_input_manager.h"
#include "kits/vehicle/vehicle_wheel.h"

namespace vorrel {
namespace {

/// m/s against the way of the handle, below which the handle no longer brakes but drives that way.
constexpr float stoppedSpeed = 0.5f;
constexpr float parkingBrake = 8.0f;    ///< m/s² that hold a vehicle that nobody drives.
constexpr float balanceDamping = 0.35f; ///< Seconds: how much a tumble is resisted for each degree of tilt.
constexpr float spinGrip = 8.0f;        ///< Per second: how fast a vehicle that turns on the spot takes up its turn.

} // namespace

void VehicleController::EnableControls(int inputPlayer)
{
    isPlaying = true;
    handle = {};
    World::Get<VehicleInputManager>().Register(inputPlayer, *this);
}

void VehicleController::SetHandle(const Vec2& newHandle)
{
    handle = newHandle;
}

bool VehicleController::Jump()
{
    if (!body || Time().Now() - lastJump <= jumpInterval)
        return false;
    lastJump = Time().Now();
    body->AddForce(axis::up * jumpForce, ForceMode::VelocityChange);
    if (!animator)
        return false;
    animator->SetTrigger("Jump");
    return true;
}

float VehicleController::Speed() const
{
    return body ? Length(body->Velocity()) : 0.0f;
}

void VehicleController::OnCreated()
{
    vehicle = Object().Get<RaycastVehicle>();
    body = Object().Get<Rigidbody>();
}

void VehicleController::OnDisabled()
{
    isPlaying = false;
    handle = {};
    for (const Ref<VehicleWheel>& wheel : wheels) {
        if (vehicle && wheel) {
            vehicle->SetEngineForce(wheel->Index(), 0.0f);
            vehicle->SetSteering(wheel->Index(), 0.0f);
            vehicle->SetBrake(wheel->Index(), 0.0f);
        }
    }
}

void VehicleController::OnStep()
{
    if (!vehicle || !body)
        return;
    const float gas = isPlaying ? std::clamp(handle.y * gasPerHandle, -1.0f, 1.0f) : 0.0f;
    const float steer = isPlaying ? std::clamp(handle.x * steerPerHandle, -1.0f, 1.0f) : 0.0f;
    Drive(gas, steer);
    if (balance > 0.0f)
        Balance(steer);
    if (!wheels.empty() &&
        std::ranges::none_of(wheels, [](const Ref<VehicleWheel>& wheel) { return wheel && wheel->steers; }))
        Spin(steer);
}

void VehicleController::Drive(float gas, float steer)
{
    const float speed = vehicle->ForwardSpeed();
    const float along = gas >= 0.0f ? speed : -speed; // Speed in the way that the handle asks for.
    const float topSpeed = gas >= 0.0f ? fullThrottleVelocity : reverseVelocity;

    float pull = 0.0f;
    float slowing = isPlaying ? coasting : parkingBrake;
    if (gas != 0.0f && along < -stoppedSpeed) {
        slowing = braking * std::abs(gas);
    } else if (gas != 0.0f) {
        pull = gas * acceleration * std::max(0.0f, 1.0f - along / topSpeed);
        slowing = 0.0f;
    }
    const auto count = [this](auto&& chosen) {
        return float(std::max<std::ptrdiff_t>(1, std::ranges::count_if(wheels, chosen)));
    };
    const float share = 1.0f / count([](const Ref<VehicleWheel>& wheel) { return bool(wheel); });
    const float drivenShare = 1.0f / count([](const Ref<VehicleWheel>& wheel) { return wheel && wheel->drives; });
    const float speedShare = std::min(std::abs(speed) / fullThrottleVelocity, 1.0f);
    const float angle = steer * maxSteer * Lerp(1.0f, steerAtFullSpeed, speedShare);
    for (const Ref<VehicleWheel>& wheel : wheels) {
        if (!wheel)
            continue;
        vehicle->SetEngineForce(wheel->Index(), wheel->drives ? pull * body->Mass() * drivenShare : 0.0f);
        vehicle->SetBrake(wheel->Index(), slowing * body->Mass() * Clock::stepLength * share);
        vehicle->SetSteering(wheel->Index(), wheel->steers ? angle * wheel->steerSign : 0.0f);
    }
}

void VehicleController::Spin(float steer)
{
    const Vec3 up = Object().Up();
    const float turning = Dot(body->AngularVelocity(), up);
    body->AddTorque(up * (Radians(steer * spinPerSteer) - turning) * spinGrip, ForceMode::Acceleration);
}

void VehicleController::Balance(float steer)
{
    const Vec3 forward = Object().Forward();
    const float speedShare = std::min(std::abs(vehicle->ForwardSpeed()) / fullThrottleVelocity, 1.0f);
    const Vec3 wantedUp = AngleAxis(-steer * leanPerSteer * speedShare, forward) * axis::up;
    // Held both ways, so that a rider on two wheels side by side does not fall on its nose either.
    const Vec3 tilt = Cross(Object().Up(), wantedUp);
    const Vec3 spin = body->AngularVelocity();
    const Vec3 tumbling = spin - Object().Up() * Dot(spin, Object().Up());
    body->AddTorque((tilt - tumbling * balanceDamping) * balance, ForceMode::Acceleration);
}

} // namespace vorrel
