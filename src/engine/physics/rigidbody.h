#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

namespace physics {
class BodyState;
}

enum class ForceMode {
    Force,          ///< Newtons, for one step.
    Acceleration,   ///< m/s², for one step, whatever the mass.
    Impulse,        ///< Newton-seconds.
    VelocityChange, ///< m/s, whatever the mass.
};

/// Lets physics move its object. Writing the object's pose moves the body at once. In steps the object shows the
/// body's true pose; in frames a pose between the last two steps. Everything here may be called at any time, also while
/// the template is being built, and setting what is already set costs nothing.
class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float Mass() const;
    void SetMass(float kilograms);

    /// A kinematic body goes where its object is put, pushes others and is pushed by nothing.
    bool IsKinematic() const;
    void SetKinematic(bool isKinematic);

    bool UsesGravity() const;
    void SetUseGravity(bool useGravity);

    /// The part of the speed and of the spin that is lost per second.
    void SetDrag(float linear, float angular);
    float Drag() const;
    float AngularDrag() const;

    /// 1 leaves a world axis free, 0 locks it.
    void SetFreeAxes(const Vec3& movement, const Vec3& rotation);

    /// No body passes through fixed or kinematic things, however fast it is. This one does not skip loose ones either.
    void SetContinuous(bool isContinuous);

    /// In rad/s; 7 unless set.
    void SetMaxAngularSpeed(float radiansPerSecond);

    /// In the object's space. Unless set, it is the middle of the colliders.
    void SetCentreOfMass(const Vec3& local);
    Vec3 WorldCentreOfMass() const;

    /// That of a kinematic body is measured from how its object moves.
    Vec3 Velocity() const;
    void SetVelocity(const Vec3& velocity);
    Vec3 AngularVelocity() const; ///< In rad/s.
    void SetAngularVelocity(const Vec3& spin);
    Vec3 VelocityAt(const Vec3& worldPoint) const;

    // Forces add up until the next step and last for that step. A kinematic or disabled body ignores them.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAt(const Vec3& force, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);

    bool IsSleeping() const;
    void WakeUp();
    /// At rest until something touches it or pushes it.
    void Sleep();

    /// Makes this body and the limbs, which are jointed to it, one figure that code cannot tear apart. Writing this
    /// body's pose carries the limbs along, AddForce and AddTorque on any of them in a mode that ignores mass act on
    /// all, and they stay where they are when an object above them moves.
    void LeadFigure(const std::vector<Rigidbody*>& limbs);

    /// Shows at once what the next step would make of poses written since the last one. Only figures need it.
    void SyncPose();

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnMoved() override;
    void OnReparented() override;

private:
    friend class physics::BodyState;

    std::unique_ptr<physics::BodyState> state;
};

} // namespace vorrel
