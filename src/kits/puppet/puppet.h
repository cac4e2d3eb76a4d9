#pragma once

#include "engine/base/event.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace vorrel {

/// The physical twin of a skeleton; make one with BuildPuppet. Its object's first child is the pelvis body, and every
/// limb's object has its bone's origin and axes.
///
/// While it is disabled, or alive and kinematic, no limb is in the simulation and the limbs' objects stay where they
/// were left. Every change takes effect inside the call: the limbs start from the animated pose, with the velocity of
/// the Rigidbody above the skeleton, and take forces at once. They follow the scale of their bones.
///
/// Moving or turning the pelvis by code carries the other limbs along, and a force on any limb in a mode that ignores
/// mass acts on the whole body: a velocity change of 10 throws it at 10 m/s.
class Puppet : public Component {
public:
    enum class State {
        Alive,
        Dead, ///< Limp, whatever the mode.
    };

    enum class Mode {
        Kinematic, ///< The skeleton is on its own.
        Active,    ///< The limbs are simulated and follow the animation until something knocks them over.
    };

    /// How an active, living puppet is doing.
    enum class Balance { Standing, Down, GettingUp };

    /// How far the bones follow simulated limbs, 0..1. A bone that has left its parent is never touched.
    float mappingWeight = 1.0f;

    /// A moving body that changes the whole puppet's velocity by more than this, in m/s, knocks it over.
    float knockOverSpeed = 2.0f;

    /// A simulated limb ran into something; the number is the impulse in newton-seconds.
    Event<const Collision&, float> collisionImpulse;
    Event<> lostBalance;
    Event<> regainedBalance;

    State GetState() const;
    void SetState(State newState);

    /// Kinematic unless set.
    Mode GetMode() const;
    void SetMode(Mode newMode);

    Balance GetBalance() const;
    bool IsSimulated() const;

    Rigidbody& Pelvis() const;

    /// Null when that bone has no limb.
    Rigidbody* Limb(std::string_view bone) const;
};

} // namespace vorrel
