#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "kits/locomotion/ground_probe.h"

namespace vorrel {

/// Walks, runs, jumps and rolls the Rigidbody on its object, whose origin is between the feet and which faces +Z.
///
/// Give the body a frictionless collider that ends a step's height above the feet: the legs are rays that hold it up,
/// so kerbs and stairs cannot snag it. It feeds the Animator's "Speed", "Turn", "VerticalSpeed", "Grounded", "Jump",
/// "Roll" and "Action". One that can swim swims where its feet are in a WaterVolume; one that can fly flies when told.
class AnimalLocomotion : public Component {
public:
    /// What the body is doing, as its animation shows it.
    enum class Tag { Idle, Locomotion, Jump, Fall, Recover, Action, Fly, Swim };

    // Speeds in m/s.
    float walkSpeed = 1.8f;
    float trotSpeed = 6.0f;
    float runSpeed = 10.0f;
    float runDelay = 1.0f;   ///< Seconds at a full trot before the run starts to build up.
    float runBuildUp = 1.2f; ///< Seconds from the trot to the full run.
    float rollSpeed = 9.0f;
    float rollTime = 0.6f;

    float acceleration = 40.0f;    ///< m/s², also for braking.
    float airAcceleration = 14.0f; ///< m/s².
    float turnSpeed = 760.0f;      ///< Degrees a second from a stand; half of that at the full run.

    /// What pulls the body down, in m/s². The engine or the owner applies it; the legs and the jump only allow for it.
    float gravity = 9.81f;
    float jumpHeightUnit = 0.25f; ///< A jump rises this many metres times the multiplier.
    float jumpHeightMultiplier = 7.0f;

    bool canFly = false;
    bool canSwim = false;       ///< Otherwise water is ground like any other.
    float flySpeed = 9.0f;      ///< m/s.
    float swimSpeed = 2.0f;     ///< m/s.
    float swimDepth = 0.7f;     ///< Metres of the feet under the surface while it swims.
    float actionSeconds = 4.0f; ///< How long an action lasts that is not held until it is woken.
    float recoverSpeed = 9.0f;  ///< m/s: a landing at least this fast leaves it getting its breath back.
    float recoverSeconds = 0.6f;

    GroundProbe legs;

    Event<> jumped;
    Event<Tag> tagChanged;
    Event<bool> flightChanged; ///< True as it takes off, false as it stops flying.

    /// Just after touching down, with the speed of the fall.
    Event<float> landed;

    /// Holds until the next call. The length, up to 1, picks the gait: a walk up to a half, then a trot, then the run.
    /// In flight the height counts too, and the length is the part of the flying speed.
    void Move(const Vec3& direction) { wish = ClampLength(isFlying ? direction : Horizontal(direction), 1.0f); }

    /// Without `canFly` it never takes off. Gravity is held off while it flies.
    void SetFlying(bool flies);
    bool IsFlying() const { return isFlying; }
    bool IsSwimming() const { return isSwimming; }

    /// Stands still and plays the animator's "Action", for `actionSeconds` or, held, until it is woken.
    void StartAction(bool isHeld);
    bool IsInAction() const { return inAction; }

    /// Ends an action at once.
    void WakeUp();

    Tag CurrentTag() const { return tag; }

    /// A request waits a moment for the feet to land, and is then forgotten.
    void RequestJump();
    void RequestRoll();

    /// Lets a jump start from where the body is, as if it had just left the ground.
    void GiveFoothold();

    /// Turns on the spot or in the air within that time, unless it is steered meanwhile.
    void TurnTo(float heading, float seconds);

    bool IsGrounded() const { return isGrounded; }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnStep() override;
    void OnFrame() override;

private:
    std::optional<Footing> FindFooting(const Vec3& velocity) const;
    void Steer(float speed);
    float WantedSpeed();
    Vec3 Stride(const Vec3& velocity, const Footing& footing);
    Vec3 Fly(const Vec3& velocity);
    void UseRequests(Vec3& velocity);
    void TurnBody(float wantedPitch, float speed);
    bool IsRolling() const;
    Vec3 Swim(const Vec3& velocity, float surface);
    Vec3 Soar(const Vec3& velocity);
    void ShowTag(float speed);
    void SetActionShown(bool shows);

    static constexpr float never = -1000.0f;

    Ref<Rigidbody> body;
    Ref<Animator> animator;
    Vec3 wish;
    Vec3 carriedVelocity;
    float heading = 0.0f;
    float turnRate = 0.0f; ///< Degrees a second.
    float pitch = 0.0f;
    float lean = 0.0f;
    float heldRise = 0.0f; ///< The vertical speed that the last step began with.
    float trotTime = 0.0f;
    float turnGoal = 0.0f;
    float turnTimeLeft = 0.0f;
    float jumpAskedAt = never;
    float rollAskedAt = never;
    float rolledAt = never;
    float stoodAt = never;
    float shownSpeed = 0.0f;
    float shownTurn = 0.0f;
    float actionEndsAt = never;
    float recoversUntil = never;
    Tag tag = Tag::Idle;
    bool isGrounded = false;
    bool isFlying = false;
    bool isSwimming = false;
    bool inAction = false;
    bool isJumping = false;
};

} // namespace vorrel
