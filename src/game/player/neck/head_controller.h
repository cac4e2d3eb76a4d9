#pragma once

#include "engine/audio/audio_clip.h"
#include "game/core/update_from_ex.h"
#include "kits/tween/tween.h"

namespace vorrel {

class AnimalInput;
class AnimalLocomotion;
class Animator;
class CapsuleCollider;
class Footsteps;
class GravityController;
class LookAtIk;
class Puppet;
class RayController;
class Rigidbody;
class SpringJoint;

/// How the swing, the climb onto a roof and the getting up feel. Designer data: the deer's template fills it from
/// its table.
struct NeckSwing {
    // The pull grows for as long as the antlers hold, in newtons per metre.
    float firstSpring = 0.0f;
    float springGainPerSecond = 0.0f;
    float strongestSpring = 0.0f;

    float throwTurnTime = 0.0f;    ///< Seconds by which the body trails the wind-up and the thrust.
    float fastestThrowTurn = 0.0f; ///< rad/s.

    float kickOffSpeed = 0.0f; ///< m/s. A jump from a hold just under the eaves clears the roof.
    float windUpHop = 0.0f;    ///< m/s. Keeps a standing deer off the ground until the neck pulls.

    // Letting go on the swing throws the deer on, a little faster and higher than it went, so that it can reach the
    // next hold before it falls too far.
    float releaseLift = 0.0f;    ///< m/s upwards.
    float releaseBoost = 1.0f;   ///< Times the speed along the swing.
    float fastestRelease = 0.0f; ///< m/s; the boost takes nothing beyond this.

    // A deer that hangs under the edge of a roof that its antlers hold climbs onto it with Jump: the eaves would stop
    // a jump straight up.
    float climbReach = 0.0f;       ///< Metres from the body up to the hold, at the most.
    float climbInset = 0.0f;       ///< Metres in from the body, towards the hold, where it stands.
    float climbOverSpeed = 0.0f;   ///< m/s on over the roof.
    float leastClimbAcross = 0.0f; ///< Metres: a hold straight above is up a wall, with no roof between.

    // Getting up from limp keeps some of the fall's speed, and turns the deer towards the view.
    float getUpTurnTime = 0.0f; ///< Seconds.
    float keptMomentum = 0.0f;  ///< Of the limp body's speed.
    float fastestGetUp = 0.0f;  ///< m/s.
};

/// The deer's neck, on its body: it shoots the head at the aimed point, sticks the antlers there and reels the limp
/// body in. It also makes the deer go limp and get up again.
class HeadController : public UpdateFromEx {
public:
    Ref<SceneObject> headTransform; ///< Leaves its parent while the neck is stretched.
    Ref<SceneObject> target_long;   ///< The far end of the neck's reach, where a ridden dragon looks.
    Ref<SceneObject> neckTransform;
    Ref<SceneObject> pelvisTransform;
    Ref<SpringJoint> spring;
    Template stuckPosiObj_original; ///< The stick marker; its first child is switched on when the antlers hold.
    AudioClipPtr stretchSound;

    float springPower = 1000.0f;
    float neckSpeed = 0.01f;       ///< Seconds of flight for each metre.
    float animSpeed_back = 0.2f;   ///< Seconds of wind-up.
    float animSpeed_front = 0.05f; ///< Seconds of thrust.
    Ease headBackEase = Ease::OutQuad;
    NeckSwing swing;

    // Euler angles: the body's turn away from the line of sight.
    Vec3 lookBuffer;
    Vec3 backAnimBuffer;
    Vec3 frontAnimBuffer;

    Vec3 headStuckRotationBuffer;     ///< Euler angles of the stuck head, from looking along the surface's normal.
    float headStuckPosiBuffer = 0.0f; ///< Metres between the surface and the stuck head.

    // The body's own components, found when it is created.
    Ref<Rigidbody> rig;
    Ref<AnimalLocomotion> animal;
    Ref<RayController> RayCTRL;

    bool IsStuck() const { return isStuck; }
    bool CanHeadLong() const;

    /// The antlers hold and the body swings, or it flies on from a swing that it let go of.
    bool IsSwinging() const { return isStuck || isFlyingOn; }

    /// Of the limp body's centre of mass, in m/s; zero while the deer is on its feet.
    Vec3 SwingVelocity() const;

    void GetButtonDown_Neck();
    void GetButtonUp_Neck();
    void GetButtonDown_Jump();

    /// Starts the stretch to a point on the surface that is aimed at. The head follows `target` if that moves.
    void AntlersStuck(const Vec3& point, SceneObject& target);

    /// The deer flies on, still limp, with a little lift; it can stick again in the air and lands on its feet.
    void AntlersLeave();

    /// The state becomes Ragdoll unless the deer is dead.
    void ActivateRagDoll(bool isDead);

    /// Stands the deer up where there is room for it, with most of its momentum.
    void DisactivateRagDoll();
    void GetUpFinished();

    void ModifyPuppetPelvisPosition();
    void ModifyPuppetPelvisPosition_WithPuppetCheck();
    void ModifyCharacterPosition();

    void TimeScaleChange(bool isZero);

    void UpdateMe() override;
    void FixedUpdateMe() override;
    void LateUpdateMe() override;

protected:
    void OnCreated() override;

private:
    void headMove_Long(const Vec3& point);
    void TurnBodyForThrow();
    Routine FlyHead(float flightTime);
    void headLongFin();
    void headMove_Return();
    void PinHead();
    void springUpdate();
    void EnableAnimatedBody(bool isEnabled);
    void StandBodyUp();
    bool HasMarker() const;
    Puppet& RagdollPuppet() const;
    void LiftOnRelease();
    void LandOnFeetNearGround();
    void StandUp(bool isGettingUp);
    std::optional<Vec3> LedgeToClimb() const;

    Ref<Animator> animator;
    Ref<AnimalInput> animalInput;
    Ref<Footsteps> footstepManager;
    Ref<LookAtIk> lookAt;
    Ref<GravityController> gravity;
    Ref<CapsuleCollider> capsule;

    Ref<SceneObject> headParent;
    Vec3 headPosi_original;
    Quat headRota_original;

    Ref<SceneObject> currentStuckPosiObj;
    Ref<Tween> headSequence;
    std::optional<Quat> throwRotation; ///< Where the pelvis is to point, from the wind-up until the head lands.
    RoutineHandle headFlight;
    std::optional<Vec3> velocityAtPause;
    float lastStuckTime = 0.0f;
    bool isStuck = false;
    bool isFlyingOn = false; ///< Limp from the neck, not from a blow: such a flight ends on the feet.
};

} // namespace vorrel
