/*
 * Keeps a Bullet constraint in step with a Joint. Enter puts the joint on the simulation's list
 * and stores its rest pose; from that, Prepare makes the constraint before a solve, as soon as the
 * bodies allow it. CloseGap then corrects what the solver left too far apart. Release can drop the
 * constraint at any time, and a later Prepare builds it again from the same stored pose.
 */
#include "engine/physics/bullet/joint_state.h"

#include "engine/physics/bullet/figure.h"
#include "engine/physics/bullet/simulation.h"
#include "engine/scene/world.h"

namespace vorrel::physics {
namespace {

// Bullet numbers the three linear axes first, 0 to 2, and then the angular ones, 3 to 5.
constexpr int firstAngularAxis = 3;

/// The part of the gap between the anchors that a step closes.
constexpr btScalar gapCorrection = 0.5;

/// In greatest separations. A body that is wedged deeper than this is better left in the wall for a step than torn off.
constexpr float greatestYield = 2.0f;

/// A frame on the body's object, as Bullet sees it.
btTransform FrameOn(const BodyState& body, const Vec3& anchor, const Quat& rotation)
{
    return body.shape.massFrame.inverseTimes(ToBullet(WorldPose{anchor * body.Object().WorldScale(), rotation}));
}

BodyState* RunningBody(const Rigidbody* body)
{
    return body && body->IsActiveAndEnabled() ? &BodyState::Of(*body) : nullptr;
}

} // namespace

void JointState::Enter()
{
    simulation = &World::Get<Simulation>();
    simulation->joints.push_back(this);
    TakeRestPose();
}

void JointState::Leave()
{
    // Needs the simulation, so it must come before the pointer is cleared.
    Release();
    std::erase(simulation->joints, this);
    simulation = nullptr;
}

void JointState::TakeRestPose()
{
    Release();
    const SceneObject& own = owner.Object();
    const SceneObject* other = connected ? &connected->Object() : nullptr;
    const Vec3 pivot = own.TransformPoint(owner.anchor);
    freedom = owner.GetFreedom();
    ownAnchor = owner.anchor;
    // Without an anchor of its own, the other side gets the same point in its space, or in the
    // world's, so the gap starts at 0.
    otherAnchor = owner.connectedAnchor.value_or(other ? other->InverseTransformPoint(pivot) : pivot);
    // The turn from the other body to this one: 90 degrees against 30 about the same axis gives
    // 60.
    restRotation = owner.restRotation.value_or(other ? Inverse(other->Rotation()) * own.Rotation() : own.Rotation());
}

void JointState::Prepare()
{
    if (!constraint) {
        BodyState* own = RunningBody(owner.Object().Get<Rigidbody>());
        BodyState* other = RunningBody(connected.Get());
        // Waits while a body is missing or not running, and where nothing could move: a body
        // joined to itself, or a kinematic one held by the world or by another kinematic one. The
        // next call tries again.
        if (!own || own == other || (!other && !isToWorld) || (own->isKinematic && (!other || other->isKinematic)))
            return;
        Constrain(*own, other);
    }
    // Bullet wakes only what a kinematic body touches, not what hangs from it.
    btRigidBody& a = constraint->getRigidBodyA();
    btRigidBody& b = constraint->getRigidBodyB();
    for (auto [puller, pulled] : {std::pair{&a, &b}, {&b, &a}}) {
        if (puller->isKinematicObject() && puller->isActive())
            pulled->activate();
    }
}

void JointState::Constrain(BodyState& own, BodyState* other)
{
    // Includes the rest rotation, so that the two frames coincide at rest and the angular limits
    // count from there.
    const Quat restFrame = restRotation * freedom.frame;
    constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        own.rigid, other ? other->rigid : simulation->immovable, FrameOn(own, ownAnchor, freedom.frame),
        other ? FrameOn(*other, otherAnchor, restFrame) : ToBullet(WorldPose{otherAnchor, restFrame}));
    constraint->setAngularLowerLimit(ToBullet(glm::radians(freedom.least)));
    constraint->setAngularUpperLimit(ToBullet(glm::radians(freedom.greatest)));
    for (int i = 0; i < 3; ++i) {
        constraint->setParam(BT_CONSTRAINT_STOP_ERP, gapCorrection, i);
        // Friction is a motor that wants to stand still.
        constraint->enableMotor(firstAngularAxis + i, freedom.friction > 0.0f);
        constraint->setMaxMotorForce(firstAngularAxis + i, freedom.friction);
    }
    simulation->dynamics.addConstraint(constraint.get(), !owner.bodiesCollide);
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
}

void JointState::Release(const BodyState& body)
{
    if (constraint && (&constraint->getRigidBodyA() == &body.rigid || &constraint->getRigidBodyB() == &body.rigid))
        Release();
}

void JointState::Release()
{
    if (!constraint)
        return;
    constraint->getRigidBodyA().activate();
    constraint->getRigidBodyB().activate();
    // The world keeps a plain pointer to the constraint, so it must be taken out before it is
    // destroyed.
    simulation->dynamics.removeConstraint(constraint.get());
    constraint.reset();
}

bool JointState::CloseGap(ColliderTree& colliders, Yield yield)
{
    if (!constraint || !owner.maxSeparation)
        return false;
    BodyState& own = *BodyState::Of(constraint->getRigidBodyA());
    const btTransform& otherTransform = constraint->getRigidBodyB().getWorldTransform();
    const btVector3 gap = otherTransform * constraint->getFrameOffsetB().getOrigin() -
                          own.rigid.getWorldTransform() * constraint->getFrameOffsetA().getOrigin();
    if (!own.IsAwake() || gap.length() <= *owner.maxSeparation)
        return false;
    // Moves only this body, and just far enough: with a limit of 0.1 and a gap of 0.5 it goes 0.8
    // of the way, which is 0.4, and 0.1 remains.
    own.rigid.translate(gap * (1 - *owner.maxSeparation / gap.length()));
    // Seen from the body that holds it, so that one caught behind a post is pulled free.
    const auto barrier = FindBarrier(own, otherTransform.getOrigin(), colliders);
    // Either the whole figure gives way and the joint stays closed, or this body alone goes back
    // and the joint opens again, by no more than 0.2 for a limit of 0.1.
    if (barrier && own.figure && yield == Yield::Figure)
        own.figure->Shift(barrier->wayOut);
    else if (barrier)
        own.rigid.translate(ToBullet(ClampLength(FromBullet(barrier->wayOut), greatestYield * *owner.maxSeparation)));
    return true;
}

float JointState::Separation() const
{
    // Also 0 when the body it was connected to is gone, as otherAnchor is then not a point in the
    // world.
    if (!simulation || (!connected && !isToWorld))
        return 0.0f;
    return Distance(owner.Object().TransformPoint(ownAnchor),
                    connected ? connected->Object().TransformPoint(otherAnchor) : otherAnchor);
}

} // namespace vorrel::physics
