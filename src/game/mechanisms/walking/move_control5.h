#pragma once

#include "game/core/update_from_ex.h"
#include "game/mechanisms/walking/motor_bean.h"

namespace vorrel {
class Camera;
class Image;
class Rigidbody;
} // namespace vorrel

namespace vorrel::strida {

class FocusGrabber;
class StridaStepper5;
class Stepper5;

/// The ridden robot's controller. Its own object is the robot's target marker: once a physics step it goes to the
/// engine's imaginary centre plus a stick offset, at `height` above the legs, turns at a limited speed towards a level
/// heading, and hands its pose to the walking engine. "Human" runs, "Jump" crouches and jumps on release.
/// It must tick before every ordered component, so that the engine gets this step's target.
class MoveControl5 : public UpdateFromEx {
public:
    bool isCamMove = true;          ///< Also drives the main camera and steers by the mouse, while focused.
    Ref<FocusGrabber> focusGrabber; ///< The own one when empty.
    Ref<StridaStepper5> strida;
    /// "Distance from body center to the ground", above the legs' mean height.
    float height = 2;
    float speed = 2; ///< Walking speed limit, in m/s.
    /// "Target rotation angular speed": degrees of marker turn per physics step.
    float bodyRotReactionSpeed = 1;
    float runSpeedMultiplier = 2;
    float runJumpTime = 0.3f; ///< "Adds additional jump force on the run".
    float strafeSpeedMultiplyer = 0.8f;
    float rearSpeedMultiplyer = 0.5f;
    bool inclineBodyToLegs = true; ///< "Useful for multipeds to be aligned to terrain inclination".
    float inclineBodyToLegsRatio = 1;
    /// "If true, target position will switch sharply from point to point which produces more robotic like movements"
    bool quantCenter = false;
    float quantSize = 0.5f;
    Vec3 camPosition{-6, 2, 0};
    float camApproachFactor = 0.04f;
    float camPitch = 0; ///< Radians, -1..1.
    Ref<Rigidbody> bodyRigid;
    Vec3 oldCam;
    float jumpPrepareHeightMul = 0.8f;
    float jumpTargetHeightMul = 2;
    float jumpPrepareTime = 1;
    MotorBean jumpMotor;
    bool jumpPreparing = false;
    bool jumpInProgress = false;
    float jumpStrengthCurTime = 100; ///< Seconds since "Jump" was released; 100: no jump pending.
    MotorBean previousVerticalMotor;
    Vec3 upByLegs;
    bool debugFreezeRotation = false;
    bool debugRotateRight = false;

    Camera* cam() const;
    void FixedUpdateMe() override;
    /// The marker and the legs' up, while the debug lines are on.
    void drawGizmos() const;

protected:
    void OnEnabled() override;
    void OnFirstFrame() override;

    // The steps that the sample controllers share.
    /// The walker's body and the own focus owner, when none was given.
    void findBodyAndFocus();
    void calcUpByLegs();
    static int plantedLegs(const Stepper5& engine);
    /// The legs' mean height plus `height`, raised or lowered by a jump. Planted legs count their feet, swinging legs
    /// their targets, unless `footOfEveryLeg`.
    float bodyTargetHeight(const Stepper5& engine, bool footOfEveryLeg) const;
    /// Puts the jump motor in while a jump runs and the remembered vertical motor back after it.
    void runJumpClock(Stepper5& engine, float dt);
    /// Caps a world offset in the body's frame: forward to `limit`, backward and sideways to their shares of it.
    Vec3 clampInBody(const Vec3& wanted, float limit) const;
    /// Turns the marker toward `wanted` by at most bodyRotReactionSpeed degrees.
    void turnMarkerToward(const Quat& wanted);
    /// The speed limit, raised while running, given to the engine with the run's jump boost.
    float applyRunLimit(Stepper5& engine, bool running) const;
    /// Turns the marker toward `wanted`, or back to the engine's target when it cannot turn, and hands its pose on.
    void writeTargets(const Quat& wanted, bool turns);

    /// W A S D, each 1 while held.
    struct Wasd {
        float w = 0, s = 0, a = 0, d = 0;
    };
    /// The keyboard's walking keys, W also held while `forward`; Space held crouches for a jump.
    Wasd readKeys(bool forward);
};

/// Turns the robot's target marker so that its forward follows the camera's view: the stick is camera-relative.
class RoboTargetRotate : public UpdateFromEx {
public:
    void LateUpdateMe() override;
};

/// Fills the robot's gauge with the player's speed.
class RoboSpeedMeter : public UpdateFromEx {
public:
    Ref<Image> speedMeter;
    float maxSpeed = 10; ///< In m/s; must be above 0.

    void UpdateMe() override;
};

/// Jumps an object back next to its target when it falls too far behind, and slides it on from there.
class StridaWarp : public UpdateFromEx {
public:
    Ref<SceneObject> target;
    Vec3 buffer;
    float warpStartDistance = 2;
    float warpTime = 1; ///< Seconds.

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel::strida
