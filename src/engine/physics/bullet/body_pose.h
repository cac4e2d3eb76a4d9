#pragma once

#include "engine/physics/bullet/conversions.h"

namespace vorrel::physics {

/// Keeps a body's true pose apart from the one that its object shows, and tells what code has written to the object
/// from what physics has.
class BodyPose {
public:
    struct Writes {
        bool position = false;
        bool rotation = false;
    };

    WorldPose current;
    WorldPose previous;        ///< One step earlier.
    WorldPose shown;           ///< What the object was last given.
    bool objectMoved = false;  ///< Since it was last looked at.
    bool movedInFrame = false; ///< Kinematic: it is frames that move the object, not steps.

    /// Starts again from where the object is.
    void Reset(const SceneObject& object);

    /// `ownOnly` leaves out what comes from moving an object above.
    Writes FindWrites(const SceneObject& object, bool ownOnly) const;

    WorldPose Interpolated(float fraction) const;

    /// Costs nothing when the object is there already.
    void Show(SceneObject& object, const WorldPose& pose);

private:
    void Remember(const SceneObject& object);

    // As read back from the object, which rounds on the way through its parents.
    WorldPose seen;
    Vec3 seenLocalPosition;
    Quat seenLocalRotation;
};

} // namespace vorrel::physics
