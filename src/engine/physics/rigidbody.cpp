/*
 * Puts the component's calls onto the Bullet body and the settings held in its BodyState.
 * Velocities are written to Bullet directly, while forces and torques are gathered in the state's
 * pushes, or handed to the figure when the body belongs to one and the mode ignores mass. Changes
 * that a resting body would otherwise miss also wake it, and several setters compare first so that
 * repeating a value does not.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/figure.h"
#include "engine/time/clock.h"

namespace vorrel {

using physics::FromBullet;
using physics::ToBullet;

namespace {

// Bullet takes a mass of zero to mean a static body, so SetMass raises zero and negative masses to
// this.
constexpr float leastMass = 1e-4f;

bool IgnoresMass(ForceMode mode)
{
    return mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange;
}

/// What the force or torque comes to over a step.
btVector3 OverStep(const Vec3& amount, ForceMode mode)
{
    // Gradual modes are scaled by time: with a step of 0.02 s, a Force of 100 N comes to 2 N·s,
    // while an Impulse of 100 stays 100.
    const bool isGradual = mode == ForceMode::Force || mode == ForceMode::Acceleration;
    return ToBullet(amount) * (isGradual ? Clock::stepLength : 1.0f);
}

bool TakesPush(const Rigidbody& body, const Vec3& amount)
{
    // A zero push is turned away so that it does not wake a sleeping body, and a NaN or infinite
    // one because it would spoil the body's motion for good.
    return body.IsEnabled() && !body.IsKinematic() && amount != Vec3() && IsFinite(amount);
}

} // namespace

Rigidbody::Rigidbody() : state(std::make_unique<physics::BodyState>(*this)) {}

Rigidbody::~Rigidbody() = default;

float Rigidbody::Mass() const
{
    return state->mass;
}

void Rigidbody::SetMass(float kilograms)
{
    kilograms = std::max(kilograms, leastMass);
    if (std::exchange(state->mass, kilograms) != kilograms)
        state->ApplyMass();
}

bool Rigidbody::IsKinematic() const
{
    return state->isKinematic;
}

void Rigidbody::SetKinematic(bool isKinematic)
{
    state->SetKinematic(isKinematic);
}

bool Rigidbody::UsesGravity() const
{
    return state->usesGravity;
}

void Rigidbody::SetUseGravity(bool useGravity)
{
    // A sleeping body would hang where it is after gravity is switched on, so a real change wakes
    // it.
    if (std::exchange(state->usesGravity, useGravity) != useGravity)
        WakeUp();
}

void Rigidbody::SetDrag(float linear, float angular)
{
    state->drag = linear;
    state->angularDrag = angular;
}

float Rigidbody::Drag() const
{
    return state->drag;
}

float Rigidbody::AngularDrag() const
{
    return state->angularDrag;
}

void Rigidbody::SetFreeAxes(const Vec3& movement, const Vec3& rotation)
{
    btRigidBody& rigid = state->rigid;
    if (rigid.getLinearFactor() == ToBullet(movement) && rigid.getAngularFactor() == ToBullet(rotation))
        return;
    rigid.setLinearFactor(ToBullet(movement));
    rigid.setAngularFactor(ToBullet(rotation));
    // Takes away the spin it already has about axes that are now locked: (1, 2, 3) with factors
    // (0, 1, 0) becomes (0, 2, 0).
    rigid.setAngularVelocity(rigid.getAngularVelocity() * rigid.getAngularFactor());
    WakeUp();
}

void Rigidbody::SetContinuous(bool isContinuous)
{
    state->isContinuous = isContinuous;
}

void Rigidbody::SetMaxAngularSpeed(float radiansPerSecond)
{
    state->maxSpin = radiansPerSecond;
}

void Rigidbody::SetCentreOfMass(const Vec3& local)
{
    // Until a centre is first set the stored one is empty, which differs from every vector, so
    // even a first (0, 0, 0) counts as a change.
    if (std::exchange(state->centreOfMass, local) != local)
        state->NoteNewShape();
}

Vec3 Rigidbody::WorldCentreOfMass() const
{
    state->Sync();
    if (state->centreOfMass)
        return Object().TransformPoint(*state->centreOfMass);
    // The shape's own centre is only turned and moved here, without the object's scale.
    return Object().Position() + Object().Rotation() * FromBullet(state->shape.massFrame.getOrigin());
}

Vec3 Rigidbody::Velocity() const
{
    return FromBullet(state->rigid.getLinearVelocity());
}

void Rigidbody::SetVelocity(const Vec3& velocity)
{
    // Comparing with the present velocity keeps a repeated call from waking the body.
    if (IsKinematic() || velocity == Velocity() || !IsFinite(velocity))
        return;
    state->rigid.setLinearVelocity(ToBullet(velocity));
    WakeUp();
}

Vec3 Rigidbody::AngularVelocity() const
{
    return FromBullet(state->rigid.getAngularVelocity());
}

void Rigidbody::SetAngularVelocity(const Vec3& spin)
{
    if (IsKinematic() || spin == AngularVelocity() || !IsFinite(spin))
        return;
    state->rigid.setAngularVelocity(ToBullet(spin));
    WakeUp();
}

Vec3 Rigidbody::VelocityAt(const Vec3& worldPoint) const
{
    // The spin adds its cross product with the arm from the centre of mass: a spin of (0, 2, 0) at
    // 1 m along +X adds (0, 0, -2).
    return Velocity() + Cross(AngularVelocity(), worldPoint - WorldCentreOfMass());
}

void Rigidbody::AddForce(const Vec3& force, ForceMode mode)
{
    if (!TakesPush(*this, force))
        return;
    // Only modes that ignore mass reach the whole figure. Force and Impulse are gathered for this
    // body alone, even when it is a limb.
    if (IgnoresMass(mode) && state->figure)
        state->figure->AddVelocity(OverStep(force, mode));
    else
        (IgnoresMass(mode) ? state->pushes.velocityChange : state->pushes.impulse) += OverStep(force, mode);
    WakeUp();
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode)
{
    if (!TakesPush(*this, torque))
        return;
    if (IgnoresMass(mode) && state->figure)
        state->figure->AddSpin(OverStep(torque, mode));
    else
        (IgnoresMass(mode) ? state->pushes.spinChange : state->pushes.angularImpulse) += OverStep(torque, mode);
    WakeUp();
}

void Rigidbody::AddForceAt(const Vec3& force, const Vec3& worldPoint, ForceMode mode)
{
    if (!TakesPush(*this, force) || !IsFinite(worldPoint))
        return;
    AddForce(force, mode);
    // The turn is gathered as an angular impulse, so a change of velocity is first multiplied by
    // the mass: 3 m/s on 2 kg is 6 N·s, and half a metre off centre that gives 3 N·m·s. AddForce
    // has already woken the body.
    const btVector3 impulse = OverStep(force, mode) * (IgnoresMass(mode) ? Mass() : 1.0f);
    state->pushes.angularImpulse += ToBullet(worldPoint - WorldCentreOfMass()).cross(impulse);
}

bool Rigidbody::IsSleeping() const
{
    return !state->rigid.isActive();
}

void Rigidbody::WakeUp()
{
    state->rigid.activate(true);
}

void Rigidbody::Sleep()
{
    // Cleared first, or the body would carry on with its old motion when woken.
    state->rigid.setLinearVelocity(btVector3(0, 0, 0));
    state->rigid.setAngularVelocity(btVector3(0, 0, 0));
    state->rigid.setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::LeadFigure(const std::vector<Rigidbody*>& limbs)
{
    // Leader and limbs share ownership, so the figure lives as long as one of them still holds it.
    state->figure = std::make_shared<physics::Figure>(*this, limbs);
    for (Rigidbody* limb : limbs)
        limb->state->figure = state->figure;
}

void Rigidbody::SyncPose()
{
    state->Sync();
}

void Rigidbody::OnEnabled()
{
    state->Enter();
}

void Rigidbody::OnDisabled()
{
    state->Leave();
}

void Rigidbody::OnMoved()
{
    state->pose.objectMoved = true;
}

void Rigidbody::OnReparented()
{
    state->NoteNewParent();
}

} // namespace vorrel
