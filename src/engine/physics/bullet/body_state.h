#pragma once

#include "engine/physics/bullet/body_pose.h"
#include "engine/physics/bullet/body_shape.h"
#include "engine/physics/rigidbody.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

namespace vorrel::physics {

class Figure;

/// A Rigidbody as the simulation knows it.
class BodyState {
public:
    /// What has been added for the coming step.
    struct Pushes {
        btVector3 impulse = Zero();
        btVector3 angularImpulse = Zero();
        btVector3 velocityChange = Zero();
        btVector3 spinChange = Zero();
    };

    Rigidbody& owner;
    float mass = 1.0f;
    float drag = 0.0f;
    float angularDrag = 0.05f;
    float maxSpin = 7.0f;
    bool isKinematic = false;
    bool usesGravity = true;
    bool isContinuous = false;
    std::optional<Vec3> centreOfMass;
    std::shared_ptr<Figure> figure;
    Pushes pushes;

    std::vector<ColliderState*> colliders;
    BodyShape shape;
    BodyPose pose;
    btRigidBody rigid{1, nullptr, nullptr};
    int depth = 0; ///< How many objects are above its own.

    // Just before the last solve.
    btTransform startTransform;
    btVector3 startVelocity = Zero();
    btVector3 startSpin = Zero();

    explicit BodyState(Rigidbody& body);

    static BodyState& Of(const Rigidbody& body) { return *body.state; }

    /// Null for the object of a collider without a body.
    static BodyState* Of(const btCollisionObject& object) { return static_cast<BodyState*>(object.getUserPointer()); }

    SceneObject& Object() const { return owner.Object(); }
    bool IsRunning() const { return simulation != nullptr; }
    bool IsAwake() const { return !isKinematic && rigid.isActive(); }

    void Enter();
    void Leave();
    void NoteNewParent();
    void NoteNewShape();
    void NoteShiftedPart();
    void SetKinematic(bool kinematic);
    void ApplyMass();

    /// Gives Bullet the body anew, with the colliders that it has now.
    void Rebuild();

    /// Brings the shape and the pose up to date, for a caller outside the step.
    void Sync();

    /// Moves the body to where code has put its object, if it has.
    void TakeWrittenPose();

    /// Moves it without passing through the space between.
    void Place(const WorldPose& target);

    /// Turns gravity, drag and the pushes into velocity.
    void Accelerate();

    /// Gives a kinematic body the velocity with which its object has moved. `frameSeconds` is the game time that frames
    /// have covered since the last step.
    void FollowObject(float frameSeconds);

    /// Reads back what the solve has done.
    void FinishStep();

private:
    void RebindColliders();
    void Withdraw();
    void CapSpin();

    Simulation* simulation = nullptr; ///< Set while enabled.
    bool needsRebuild = false;
};

} // namespace vorrel::physics
