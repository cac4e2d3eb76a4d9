#pragma once

#include "engine/physics/rigidbody.h"
#include "game/core/update_from_ex.h"

/// Small adjustments that scenes make to the rigid body on an object.
namespace vorrel {

/// Moves the body's centre of mass and may push it upwards all the time, as a keel or a float would.
class CenterOfMass : public UpdateFromEx {
public:
    Vec3 center{0.0f, -0.2f, 0.0f}; ///< In the body's own frame.
    float forceUp = 0.0f;           ///< Newtons, along world up, in every step.
    Ref<Rigidbody> rb;              ///< The object's own when not set.

    void UpdateMe() override;
    void FixedUpdateMe() override;

protected:
    void OnFirstFrame() override;
};

/// Gives the body one push when the scene starts.
class AddForceScript : public Component {
public:
    Vec3 force; ///< Newtons, for one step.

protected:
    void OnFirstFrame() override;
};

/// Lets a body settle for a while after it appears, then puts it to sleep and goes.
class RigidbodySleep : public UpdateFromEx {
public:
    float remainTime = 5.0f;           ///< Seconds of game time.
    float remainTime_collider = 10.0f; ///< Named by the design; nothing reads it.

    void UpdateMe() override;

private:
    float counter = 0.0f;
};

/// Puts the body to sleep as the scene starts, so that a stack stands until it is touched.
class RigidbodySleepStart : public Component {
protected:
    void OnFirstFrame() override;
};

/// Keeps the object level about its own X axis whatever its animation does.
class BodyFix : public UpdateFromEx {
public:
    void LateUpdateMe() override;
};

/// Puts the object back at a place, when something calls for it.
class resetPosition : public Component {
public:
    Vec3 position;

    /// Named by the design; nothing in the game calls it yet.
    void resetPos() { Object().SetPosition(position); }
};

} // namespace vorrel
