#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "kits/locomotion/ground_probe.h"

namespace vorrel {

/// Walks, runs, jumps and rolls the Rigidbody on its object, whose origin is between the feet and which faces +Z.
///
/// Give the body a frictionless collider that ends a step's height above the feet: the legs are rays that hold it up,
/// so kerbs and stairs cannot snag it. It feeds the Animator's "Speed", "Turn", "VerticalSpeed", "Grounded", "Jump"
/// and "Roll".
class AnimalLocomotion : public Component {
public:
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

    GroundProbe legs;

    Event<> jumped;

    /// Just after touching down, with the speed of the fall.
    Event<float> landed;

    /// Holds until the next call. The length, up to 1, picks the gait: a walk up to a half, then a trot, then the run.
    void Move(const Vec3& direction) { wish = ClampLength(Horizontal(direction), 1.0f); }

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
    bool isGrounded = false;
};

} // namespace vorrel
