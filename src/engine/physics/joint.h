#pragma once

#include "engine/physics/rigidbody.h"

namespace vorrel {

namespace physics {
class JointState;
}

/// Ties the Rigidbody on its object to another, or to the world. The fields are read when the joint is enabled or
/// connected, and the bodies' poses at that moment are its rest pose. It does nothing once the other body is gone.
class Joint : public Component {
public:
    Vec3 anchor;                         ///< In this object's space.
    std::optional<Vec3> connectedAnchor; ///< In the other's space; unless set, wherever the anchor then is.
    std::optional<Quat> restRotation;    ///< Of this object in the other's space; unless set, as it then is.
    bool bodiesCollide = false;

    /// When a step leaves the anchors more metres apart than this, this body is put back. Joints are served in the
    /// order in which they were enabled.
    std::optional<float> maxSeparation;

    Joint();
    ~Joint() override;

    Rigidbody* ConnectedBody() const;

    /// Null ties it to the world.
    void Connect(Rigidbody* other);

    /// How far apart the two anchors are now, in metres.
    float Separation() const;

protected:
    /// How far the body may turn about the axes of a frame in its own space, in degrees. Y must stay well within 90,
    /// and an axis whose least angle is above its greatest is free.
    struct Freedom {
        Quat frame;
        Vec3 least;
        Vec3 greatest;
        float friction = 0.0f;
    };

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class physics::JointState;

    virtual Freedom GetFreedom() const = 0;

    std::unique_ptr<physics::JointState> state;
};

/// A ball joint with limits, as in a ragdoll. Angles are in degrees either way from the rest pose.
class SwingJoint : public Joint {
public:
    Vec3 twistAxis = axis::forward; ///< In this object's space.
    float swingLimit = 45.0f;
    float twistLimit = 20.0f;
    float damping = 0.0f; ///< Joint friction in newton-metres: keeps limp limbs from flailing for ever.

private:
    Freedom GetFreedom() const override;
};

class HingeJoint : public Joint {
public:
    Vec3 hingeAxis = axis::right; ///< In this object's space.
    std::optional<Vec2> limits;   ///< Least and greatest angle in degrees.

private:
    Freedom GetFreedom() const override;
};

} // namespace vorrel
