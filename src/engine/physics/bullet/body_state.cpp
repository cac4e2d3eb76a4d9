#include "engine/physics/bullet/body_state.h"

#include "engine/physics/bullet/figure.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/physics/queries.h"
#include "engine/scene/world.h"

#include <LinearMath/btTransformUtil.h>

namespace vorrel::physics {
namespace {

constexpr btScalar sleepSpeed = 0.15;
constexpr btScalar sleepSpin = 0.4;

/// Code that moves an object faster than this, in m/s, has put it somewhere else rather than driven it there.
constexpr float teleportSpeed = 100.0f;

/// Thin limbs spin so easily that joints cannot hold them in a few solver rounds. In square metres.
constexpr btScalar leastLimbInertiaPerKilogram = 0.04;

btScalar Kept(float drag)
{
    return std::max(1.0f - drag * Clock::stepLength, 0.0f);
}

} // namespace

BodyState::BodyState(Rigidbody& body) : owner(body)
{
    rigid.setUserPointer(this);
    rigid.setFlags(0); // No gyroscopic forces.
    rigid.setSleepingThresholds(sleepSpeed, sleepSpin);
}

void BodyState::Enter()
{
    simulation = &World::Get<Simulation>();
    simulation->bodies.push_back(this);
    pose.Reset(Object());
    NoteNewParent();
    NoteNewShape();
    RebindColliders();
}

void BodyState::Leave()
{
    Withdraw();
    std::erase(simulation->bodies, this);
    if (std::exchange(needsRebuild, false))
        std::erase(simulation->changedBodies, this);
    simulation = nullptr;
    pushes = {};
    for (ColliderState* collider : std::exchange(colliders, {})) {
        collider->body = nullptr;
        collider->NoteNewBody();
        collider->NoteNewShape();
    }
}

void BodyState::RebindColliders()
{
    for (const Collider* collider : Object().GetAllInChildren<Collider>())
        ColliderState::Of(*collider).NoteNewBody();
}

void BodyState::Withdraw()
{
    if (!rigid.isInWorld())
        return;
    for (JointState* joint : simulation->joints)
        joint->Release(*this);
    simulation->dynamics.WakeAround(rigid);
    simulation->dynamics.removeRigidBody(&rigid);
}

void BodyState::NoteNewParent()
{
    depth = 0;
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent())
        ++depth;
}

void BodyState::NoteNewShape()
{
    if (simulation && !std::exchange(needsRebuild, true))
        simulation->changedBodies.push_back(this);
}

void BodyState::NoteShiftedPart()
{
    rigid.activate(true);
}

void BodyState::SetKinematic(bool kinematic)
{
    if (kinematic == isKinematic)
        return;
    isKinematic = kinematic;
    pushes = {};
    rigid.setLinearVelocity(Zero());
    rigid.setAngularVelocity(Zero());
    if (!simulation)
        return;
    pose.Reset(Object());
    NoteNewShape();
    for (ColliderState* collider : colliders)
        collider->NoteNewShape();
}

void BodyState::ApplyMass()
{
    btVector3 inertia = shape.inertiaPerKilogram;
    if (figure)
        inertia.setMax(btVector3(1, 1, 1) * leastLimbInertiaPerKilogram);
    const btScalar movedMass = isKinematic ? 0 : mass;
    rigid.setMassProps(movedMass, inertia * movedMass);
    rigid.setCollisionFlags(isKinematic ? btCollisionObject::CF_KINEMATIC_OBJECT : 0);
    rigid.updateInertiaTensor();
}

void BodyState::Rebuild()
{
    needsRebuild = false;
    Withdraw();
    shape.Build(Object(), colliders, centreOfMass);
    rigid.setCollisionShape(&shape.Solid());
    if (!shape.Parts().empty())
        DynamicsWorld::SetMaterial(rigid, shape.Parts().front().collider->owner.material);
    ApplyMass();
    Place(pose.current);
    simulation->dynamics.addRigidBody(&rigid, int(shape.layers.Bits()), int(shape.layersMet.Bits()));
}

// Its own colliders are enough unless its shape must be made again: a puppet asks each of its limbs in turn, and a
// whole Sync for each limb placed every collider that its neighbours' animation had moved, one puppet after another.
void BodyState::Sync()
{
    if (!simulation)
        return;
    // A collider that is to join another body would leave this one's list while it is walked.
    if (std::ranges::any_of(colliders, &ColliderState::NeedsBody)) {
        simulation->Sync();
    } else {
        for (ColliderState* collider : colliders)
            collider->SyncIfQueued();
        if (needsRebuild)
            simulation->Sync();
    }
    TakeWrittenPose();
}

void BodyState::Place(const WorldPose& target)
{
    pose.current = target;
    rigid.setCenterOfMassTransform(ToBullet(target) * shape.massFrame);
    rigid.activate(true);
}

void BodyState::TakeWrittenPose()
{
    if (isKinematic || !pose.objectMoved)
        return;
    const auto writes = pose.FindWrites(Object(), figure != nullptr);
    const WorldPose written = PoseOf(Object());
    const WorldPose before = pose.current;
    WorldPose shown = pose.shown;
    // What steps write is movement like any other, and is smoothed between frames.
    const bool isSmoothed =
        Time().InStep() && Distance(written.position, shown.position) < teleportSpeed * Clock::stepLength;
    if (writes.position) {
        pose.current.position = shown.position = written.position;
        if (!isSmoothed)
            pose.previous.position = written.position;
    }
    if (writes.rotation) {
        pose.current.rotation = shown.rotation = written.rotation;
        if (!isSmoothed)
            pose.previous.rotation = written.rotation;
    }
    pose.Show(Object(), shown);
    if (!writes.position && !writes.rotation)
        return;
    if (writes.position && rigid.isInWorld())
        simulation->dynamics.WakeAround(rigid);
    Place(pose.current);
    if (figure && figure->IsLedBy(*this))
        figure->Carry(before, simulation->colliders);
}

void BodyState::Accelerate()
{
    const Pushes due = std::exchange(pushes, {});
    if (!rigid.isActive())
        return;
    const btVector3 fall = usesGravity ? ToBullet(gravity) * Clock::stepLength : Zero();
    const btVector3 velocity = rigid.getLinearVelocity() + fall + due.impulse / mass + due.velocityChange;
    const btVector3 addedSpin = rigid.getInvInertiaTensorWorld() * due.angularImpulse + due.spinChange;
    rigid.setLinearVelocity(velocity * rigid.getLinearFactor() * Kept(drag));
    // A locked axis keeps a spin that code has set: that is how a walker turns smoothly and is turned by nothing else.
    rigid.setAngularVelocity((rigid.getAngularVelocity() + addedSpin * rigid.getAngularFactor()) * Kept(angularDrag));
    CapSpin();
}

void BodyState::FollowObject(float frameSeconds)
{
    // On a slow machine a frame has several steps, and the object moves before the first of them only.
    if (!pose.objectMoved && pose.movedInFrame && frameSeconds == 0.0f)
        return;
    btVector3 velocity = Zero(), spin = Zero();
    const WorldPose before = pose.current;
    if (pose.objectMoved)
        pose.Reset(Object());
    if (pose.current != before) {
        const float seconds = pose.movedInFrame && frameSeconds > 0.0f ? frameSeconds : Clock::stepLength;
        if (Distance(before.position, pose.current.position) < teleportSpeed * seconds)
            btTransformUtil::calculateVelocity(rigid.getWorldTransform(), ToBullet(pose.current) * shape.massFrame,
                                               seconds, velocity, spin);
        else
            simulation->dynamics.WakeAround(rigid);
        Place(pose.current);
    }
    rigid.setLinearVelocity(velocity);
    rigid.setAngularVelocity(spin);
}

void BodyState::FinishStep()
{
    CapSpin();
    pose.current = FromBullet(rigid.getWorldTransform() * shape.massFrame.inverse());
}

void BodyState::CapSpin()
{
    const btScalar spin = rigid.getAngularVelocity().length();
    if (spin > maxSpin)
        rigid.setAngularVelocity(rigid.getAngularVelocity() * (maxSpin / spin));
}

} // namespace vorrel::physics
