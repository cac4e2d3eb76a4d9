#pragma once

#include "engine/physics/rigidbody.h"

namespace vorrel {

/// Ties the Rigidbody on its object to another, or to the world. The fields are read when the joint is enabled or
/// connected, and the bodies' poses at that moment are its rest pose. It does nothing once the other body is gone.
class Joint : public Component {
public:
    Vec3 anchor;                         ///< In this object's space.
    std::optional<Vec3> connectedAnchor; ///< In the other's space; unless set, wherever the anchor then is.
    bool bodiesCollide = false;

    Rigidbody* ConnectedBody() const;

    /// Null ties it to the world.
    void Connect(Rigidbody* other);

    /// How far apart the two anchors are now, in metres.
    float Separation() const;
};

/// A ball joint with limits, as in a ragdoll. Angles are in degrees either way from the rest pose.
class SwingJoint : public Joint {
public:
    Vec3 twistAxis = axis::forward; ///< In this object's space.
    float swingLimit = 45.0f;
    float twistLimit = 20.0f;
    float damping = 0.0f; ///< Joint friction in newton-metres: keeps limp limbs from flailing for ever.
};

class HingeJoint : public Joint {
public:
    Vec3 hingeAxis = axis::right; ///< In this object's space.
    std::optional<Vec2> limits;   ///< Least and greatest angle in degrees.
};

} // namespace vorrel
