#pragma once

#include "engine/physics/bullet/barrier.h"
#include "engine/physics/joint.h"

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

namespace vorrel::physics {

/// A Joint as the simulation knows it. Bullet has its constraint only while it has both bodies.
class JointState {
public:
    Ref<Rigidbody> connected;
    bool isToWorld = true;

    explicit JointState(Joint& joint) : owner(joint) {}

    void Enter();
    void Leave();

    /// Reads the joint's fields and the bodies' poses.
    void TakeRestPose();

    /// Before a solve: makes the constraint if it is due.
    void Prepare();

    /// Drops the constraint if it holds that body.
    void Release(const BodyState& body);

    /// What gives way when closing the gap would put the body into a wall.
    enum class Yield { Figure, Joint };

    /// After a solve: enforces the greatest separation. True when it had to.
    bool CloseGap(ColliderTree& colliders, Yield yield);

    float Separation() const;

private:
    void Release();
    void Constrain(BodyState& own, BodyState* other);

    Joint& owner;
    Simulation* simulation = nullptr; ///< Set while enabled.
    std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
    Joint::Freedom freedom;
    Vec3 ownAnchor;
    Vec3 otherAnchor;
    Quat restRotation;
};

} // namespace vorrel::physics
