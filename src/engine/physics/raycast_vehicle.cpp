/*
 * Wraps a Bullet raycast vehicle kept by the VehicleState. Setters pass steering, drive and brake
 * values to Bullet, OnStep hands each step to the state, and StateOf turns Bullet's wheel data
 * back into world poses for drawing and effects.
 */
#include "engine/physics/raycast_vehicle.h"

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/vehicle_state.h"

namespace vorrel {

using physics::FromBullet;

RaycastVehicle::RaycastVehicle() : state(std::make_unique<physics::VehicleState>(*this)) {}

RaycastVehicle::~RaycastVehicle() = default;

int RaycastVehicle::AddWheel(const Wheel& wheel)
{
    return state->AddWheel(wheel);
}

RaycastVehicle::WheelState RaycastVehicle::StateOf(int wheel) const
{
    const btWheelInfo& info = state->Vehicle()->getWheelInfo(wheel);
    const Wheel& setup = state->Setup(wheel);
    WheelState now;
    // Clamped so that any skid value fits the promised range: 1 is full grip and gives 0, while
    // 0.25 gives 0.75.
    now.isInContact = info.m_raycastInfo.m_isInContact;
    now.contactPoint = FromBullet(info.m_raycastInfo.m_contactPointWS);
    now.contactNormal = FromBullet(info.m_raycastInfo.m_contactNormalWS);
    now.ground = state->Ground(wheel);
    now.sliding = std::clamp(1.0f - float(info.m_skidInfo), 0.0f, 1.0f);
    now.rollAngle = Degrees(float(info.m_rotation));
    // In the air the spring hangs at its rest length. With a connection at height 0.5 and a rest
    // of 0.25, the wheel's centre sits at 0.25 in the object's space.
    const float spring = now.isInContact ? float(info.m_raycastInfo.m_suspensionLength) : setup.suspensionRest;
    now.centre = Object().TransformPoint(setup.connection + axis::down * spring);
    now.rotation = Object().Rotation() * Yaw(Degrees(float(info.m_steering))) * Euler(now.rollAngle, 0.0f, 0.0f);
    return now;
}

void RaycastVehicle::SetSteering(int wheel, float degrees)
{
    // Without a vehicle the angle is dropped, not kept for later.
    if (btRaycastVehicle* vehicle = state->Vehicle())
        vehicle->setSteeringValue(Radians(degrees), wheel);
}

void RaycastVehicle::SetEngineForce(int wheel, float newtons)
{
    if (btRaycastVehicle* vehicle = state->Vehicle())
        vehicle->applyEngineForce(newtons, wheel);
}

void RaycastVehicle::SetBrake(int wheel, float strength)
{
    if (btRaycastVehicle* vehicle = state->Vehicle())
        vehicle->setBrake(strength, wheel);
}

float RaycastVehicle::ForwardSpeed() const
{
    const Rigidbody* body = state->Body();
    // Signed, so reversing gives a negative speed, and sideways sliding adds nothing.
    return body ? Dot(body->Velocity(), Object().Forward()) : 0.0f;
}

void RaycastVehicle::OnCreated()
{
    state->Vehicle();
}

void RaycastVehicle::OnStep()
{
    state->Step();
}

} // namespace vorrel
