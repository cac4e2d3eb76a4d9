#pragma once

#include "engine/base/event.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"

namespace vorrel {

class PuppetLimb;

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

    Ref<SceneObject> skeleton;
    std::vector<Ref<PuppetLimb>> limbs; ///< The pelvis first, and parents before their children.

    /// How far the bones follow limp limbs, 0..1. When it comes back to life they ease into the animation from where
    /// they lay. A bone that has left its parent is never touched.
    float mappingWeight = 1.0f;

    /// A body or a force that changes an active puppet's velocity by more than this, in m/s, knocks it over. Once it
    /// lies still, its skeleton is moved to where it lies and it gets up.
    float knockOverSpeed = 2.0f;

    /// While it stands, a moving body that runs into a limb strikes the whole figure, as two masses meeting: the
    /// steered limbs alone are too light to stop anything, so a body could push through a standing one unfelt.
    bool knocksWhole = false;

    /// The fastest that the figure as a whole flies along the ground and up, in m/s, however hard it was struck; 0
    /// leaves it unbounded. Its limbs still tumble about its centre, and it falls as fast as anything.
    float maxThrowSpeed = 0.0f;
    float maxRiseSpeed = 0.0f;
    /// The share, 0..1, of the momentum that the bound takes from a throw that is added to the impulse of the next
    /// thing that the figure runs into: a harder blow still hurts more where the body lands.
    float heldBackShare = 1.0f;

    /// A simulated limb ran into something; the number is the impulse in newton-seconds. With `knocksWhole`, a body
    /// that strikes it standing gives the impulse of the whole figure.
    Event<const Collision&, float> collisionImpulse;
    Event<> lostBalance;
    Event<> regainedBalance;

    State GetState() const { return state; }
    void SetState(State newState);

    /// Kinematic unless set.
    void SetMode(Mode newMode);

    /// A dead one is down.
    Balance GetBalance() const { return state == State::Dead ? Balance::Down : balance; }
    bool IsSimulated() const { return drive != Drive::None; }

    /// Disables it, but leaves the bones as it last posed them.
    void Freeze();

    Rigidbody& Pelvis() const;

    /// Null when that bone has no limb.
    Rigidbody* Limb(std::string_view bone) const;

    float Mass() const;

    /// Of the centre of mass.
    Vec3 Velocity() const;

    /// A limb's report of a contact with a body while the figure stood: it takes the knock that the two masses
    /// meeting would give, at most once in a step.
    void TakeKnock(const Collision& collision);

    /// A limb's report of a contact: raises `collisionImpulse` with what the bound on its flight has held back.
    void ReportImpulse(const Collision& collision, float impulse);

protected:
    void OnEnabled() override;
    void OnDisabled() override;
    void OnStep() override;

    void OnMapPuppet() override;

private:
    enum class Drive { None, Steered, Limp };

    Drive DueDrive() const;
    void Refresh();
    void StartLimbs(Drive newDrive);
    void KeepStanding();
    void KeepFlightInBounds();
    void LieDown();
    void FinishRising();

    State state = State::Alive;
    Mode mode = Mode::Kinematic;
    Balance balance = Balance::Standing;
    Drive drive = Drive::None;
    float limpness = 0.0f; ///< 1 while limp; it runs down as the puppet rises.
    float secondsDown = 0.0f;
    double knockedAt = -1.0;      ///< Game time of the last whole knock.
    float heldBackImpulse = 0.0f; ///< Newton-seconds that the bound on the flight took, not yet felt.
};

} // namespace vorrel
