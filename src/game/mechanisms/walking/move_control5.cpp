/*
 * Steers a walker by moving a marker, the component's own object, whose pose becomes the walker's
 * target at the end of each step. The step reads the legs for height and tilt, sets the motor's
 * speed limit, runs the jump clock, turns input into an offset from the walker's centre, and
 * finally turns the marker and camera. The helpers below the step are shared with the other
 * controllers, which bring their own input and camera handling. They share the jump fields and the
 * engine's motors, so their order matters. Small separate components for a camera-aligned object,
 * a speed gauge and a warp close the file.
 */
#include "game/mechanisms/walking/move_control5.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "game/core/input_utility.h"
#include "game/core/transform_extension.h"
#include "game/mechanisms/walking/engine_editor_utils.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"
#include "game/mechanisms/walking/strida_stepper5.h"
#include "game/player/camera/speed_effect.h"
#include "game/player/vorrel_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

constexpr Vec3 worldUp{0, 1, 0};

/// A stick this close to rest is at rest; any other deflection asks for full speed.
constexpr float stickRest = 9.9999994e-11f;

/// Degrees of heading per unit of steering input and step.
constexpr float steeringDegrees = 10;

/// Radians of camera pitch per unit of vertical mouse movement.
constexpr float pitchPerMouse = -0.02f;

} // namespace

Camera* MoveControl5::cam() const
{
    return Camera::Main();
}

void MoveControl5::OnEnabled()
{
    UpdateFromEx::OnEnabled();
    if (const Camera* camera = cam())
        oldCam = camera->Object().Position();
}

void MoveControl5::OnFirstFrame()
{
    // Without a camera the body is not looked up here, and the fixed step does nothing while it
    // has none.
    if (cam())
        findBodyAndFocus();
}

void MoveControl5::findBodyAndFocus()
{
    if (strida) {
        // The walker's separate body is preferred; its own object serves when none is set.
        SceneObject& bodyObject = strida->body ? *strida->body : strida->Object();
        bodyRigid = bodyObject.Get<Rigidbody>();
    }
    if (!focusGrabber)
        focusGrabber = Object().Get<FocusGrabber>();
}

// Estimates the up direction of the ground from where the legs are heading. With no legs the last
// value stays.
void MoveControl5::calcUpByLegs()
{
    const auto& legs = strida->engine.steps;
    if (legs.empty())
        return;
    Vec3 c;
    for (const Step2* leg : legs)
        c += leg->bestTargetProgressiveAbs;
    c /= float(legs.size());
    upByLegs = {};
    for (const Step2* leg : legs) {
        Vec3 d = leg->bestTargetProgressiveAbs - c;
        if (!leg->dockedState)
            d *= 0.5f;
        // The double cross product gives the upward direction perpendicular to the leg's arm from
        // the centre. An arm of (1, 0.5, 0), rising along +X, gives (-0.5, 1, 0) before
        // normalizing, which leans back from the slope.
        upByLegs += Normalized(EM::crossProduct(EM::crossProduct(d, worldUp), d));
    }
    upByLegs = Normalized(upByLegs);
}

void MoveControl5::FixedUpdateMe()
{
    Camera* camera = cam();
    if (!IsActiveAndEnabled() || !bodyRigid || !camera || !strida)
        return;
    Stepper5& engine = strida->engine;
    const float dt = Time().Delta();
    const bool focused = focusGrabber && focusGrabber->grab;
    calcUpByLegs();

    const int docked = plantedLegs(engine);
    const float targetHeight = bodyTargetHeight(engine, false);

    const float limit = applyRunLimit(engine, InputUtility::GetButton("Human"));

    runJumpClock(engine, dt);

    bool hasInput = false;
    Vec3 offset;
    if (focused) {
        // The height and the clock were handled above with the previous step's jump state. Holding
        // the button keeps setting the clock to zero, so the jump starts only after release.
        jumpPreparing = InputUtility::GetButton("Jump");
        if (jumpPreparing)
            jumpStrengthCurTime = 0;
        const Vec2 s = InputUtility::LeftStick();
        Vec3 dir;
        if (!(s.x * s.x + s.y * s.y < stickRest)) {
            hasInput = true;
            // Stick up is the body's forward, +X, and stick right is -Z. Normalizing drops the
            // amount of deflection.
            dir = Normalized(Vec3(s.y, 0, -s.x));
        }
        // The motor multiplies distance by distanceToSpeed, so an offset of this length asks for
        // exactly the limit.
        const float k = limit / engine.horizontalMotor.distanceToSpeed;
        offset = clampInBody(bodyRigid->Object().Rotation() * (dir * k), limit);
    }

    SceneObject& marker = Object();
    const Vec3 p = EM::withSetY(engine.imCenter + offset, targetHeight);
    // With the stick at rest and a leg planted, small shifts of the centre do not move the marker.
    const bool holds = quantCenter && !hasInput && docked > 0 && Distance(p, marker.Position()) <= quantSize;
    if (!holds)
        marker.SetPosition(p);

    float turn = 0;
    if (focused && isCamMove) {
        const float mouseY = -Input().MouseMovement().y;
        // Maps the screen's width onto -1 to 1 with 0 in the middle. At three quarters of the
        // width x is 0.5, smoothstep keeps 0.5, and the wanted heading lies 5 degrees off the
        // marker's.
        float x = 2 * (Input().MousePosition().x / float(Screen().width) - 0.5f);
        if (debugFreezeRotation)
            x = 0;
        if (debugRotateRight)
            x = 0.5f;
        turn = x > 0 ? MyMath::smoothstep(0, 1, x) : -MyMath::smoothstep(0, 1, -x);
        // A paused clock has no scale to divide by: the pitch then holds.
        if (Time().Scale() != 0)
            camPitch = MyMath::clamp(camPitch + mouseY * pitchPerMouse / Time().Scale(), -1, 1);
    }

    const Quat R = marker.Rotation();
    // Strips the tilt from the marker's rotation and keeps its heading, so steering turns about
    // the vertical and tilt does not build up from step to step.
    const Quat level = MUtil::qToAxesYX(worldUp, R * Vec3(1, 0, 0));
    const Quat q = AngleAxis(steeringDegrees * turn, worldUp) * level;
    // The body leans by half the camera's pitch, and only this version is used to place the
    // camera, even when the legs set the body's tilt.
    const Quat bodyCam = q * MUtil::toAngleAxis(-0.5f * camPitch, Vec3(0, 0, 1));
    const Quat camRot =
        q * MUtil::toAngleAxis(MyMath::PI / 2, Vec3(0, 1, 0)) * MUtil::toAngleAxis(camPitch, Vec3(1, 0, 0));
    const Vec3 a = q * Vec3(1, 0, 0);
    const Quat W =
        inclineBodyToLegs ? MUtil::qToAxesYX(EM::mix(worldUp, upByLegs, inclineBodyToLegsRatio), a) : bodyCam;

    if (focused && isCamMove) {
        const Vec3 focus = EM::withSetY(engine.imCenter, targetHeight);
        oldCam = oldCam + (focus - oldCam) * camApproachFactor;
        camera->Object().SetPose(oldCam + bodyCam * camPosition, camRot);
    }

    writeTargets(W, docked > 0);
    drawGizmos();
}

// Besides returning the keys as 0 or 1, this updates the jump state, so a controller calls it just
// once a step and only while focused.
MoveControl5::Wasd MoveControl5::readKeys(bool forward)
{
    jumpPreparing = Input().KeyState(Key::Space).isHeld;
    if (jumpPreparing)
        jumpStrengthCurTime = 0;
    const auto held = [](Key key) { return Input().KeyState(key).isHeld ? 1.0f : 0.0f; };
    return {
        .w = std::max(held(Key::W), forward ? 1.0f : 0.0f), .s = held(Key::S), .a = held(Key::A), .d = held(Key::D)};
}

int MoveControl5::plantedLegs(const Stepper5& engine)
{
    int docked = 0;
    for (const Step2* leg : engine.steps)
        docked += leg->dockedState ? 1 : 0;
    return docked;
}

// Averages the ground height under the legs and adds the body's height, scaled while a jump is
// prepared or under way. Feet at 0 and 1 with height 2 give 2.5, or 1.5 with a multiplier of 0.5.
// A lifted leg counts with its goal unless the caller asks for actual feet. With no legs the plain
// height is used, which also avoids dividing by zero.
float MoveControl5::bodyTargetHeight(const Stepper5& engine, bool footOfEveryLeg) const
{
    float heightSum = 0;
    for (const Step2* leg : engine.steps)
        heightSum += leg->dockedState || footOfEveryLeg ? leg->posAbs.y : leg->bestTargetProgressiveAbs.y;
    const float heightMul = jumpPreparing ? jumpPrepareHeightMul : jumpInProgress ? jumpTargetHeightMul : 1.0f;
    return engine.steps.empty() ? height : heightSum / float(engine.steps.size()) + heightMul * height;
}

// Swaps the vertical motor for the jump motor during a jump. With jumpPrepareTime 0.05 and steps
// of 0.02, the first step after release only counts to 0.02, the second puts the jump motor in,
// and the third passes 0.05 and restores the saved one.
void MoveControl5::runJumpClock(Stepper5& engine, float dt)
{
    if (jumpStrengthCurTime < jumpPrepareTime) {
        if (jumpStrengthCurTime > 0) {
            engine.verticalMotor.copyFrom(jumpMotor);
            jumpInProgress = true;
        }
        jumpStrengthCurTime += dt;
        if (jumpStrengthCurTime >= jumpPrepareTime) {
            engine.verticalMotor.copyFrom(previousVerticalMotor);
            jumpInProgress = false;
        }
    }
    // Saved only while no jump is running, since otherwise the jump motor would be saved as the
    // normal one. Changes made to the vertical motor during a jump are lost when it ends.
    if (jumpStrengthCurTime >= jumpPrepareTime)
        previousVerticalMotor.copyFrom(engine.verticalMotor);
}

Vec3 MoveControl5::clampInBody(const Vec3& wanted, float limit) const
{
    const Quat body = bodyRigid->Object().Rotation();
    const Vec3 local = EM::conjug(body) * wanted;
    // Forward and backward have separate bounds: with limit 4 and rearSpeedMultiplyer 0.5, a local
    // x of 3 stays while -3 becomes -2.
    const float forward = local.x > 0 ? std::min(local.x, limit) : std::max(local.x, -limit * rearSpeedMultiplyer);
    const float side = MyMath::clamp(local.z, -limit * strafeSpeedMultiplyer, limit * strafeSpeedMultiplyer);
    return body * Vec3(forward, local.y, side);
}

void MoveControl5::turnMarkerToward(const Quat& wanted)
{
    SceneObject& marker = Object();
    const Quat R = marker.Rotation();
    // A unit quaternion's w is the cosine of half its angle, so this is the smallest w allowed for
    // one step's turn of bodyRotReactionSpeed degrees.
    const float c = float(std::cos(double(bodyRotReactionSpeed) * 0.5 / 180.0 * 3.141592653589793));
    Quat d = EM::conjug(R) * wanted;
    // Negating the quaternion keeps the rotation but takes the shorter way round.
    if (d.w < 0)
        d = EM::scale(d, -1);
    // A smaller w means a larger angle. At 10 degrees a step c is about 0.996, so a quarter turn,
    // with w about 0.707, is cut to 10 degrees about the same axis.
    if (d.w < c)
        d = EM::normalizeWithFixedW(d, c);
    marker.SetRotation(R * d);
}

// Sets the engine's limit and returns it, so that the caller sizes its offset with the same value
// the motor clamps to.
float MoveControl5::applyRunLimit(Stepper5& engine, bool running) const
{
    engine.runJumpTime = running ? runJumpTime : 0;
    const float limit = running ? speed * runSpeedMultiplier : speed;
    engine.horizontalMotor.maxSpeed = limit;
    return limit;
}

// Needs the marker's position to be final. When turning is off, the marker takes the walker's
// existing target rotation, which therefore passes through unchanged.
void MoveControl5::writeTargets(const Quat& wanted, bool turns)
{
    SceneObject& marker = Object();
    if (turns)
        turnMarkerToward(wanted);
    else
        marker.SetRotation(strida->targetRot);
    strida->targetPos = marker.Position();
    strida->targetRot = marker.Rotation();
}

void MoveControl5::drawGizmos() const
{
    if (!EngineEditorUtils::isShowing())
        return;
    EngineEditorUtils::color = Color(1, 0, 0);
    EngineEditorUtils::wireSphere(Object().Position(), 0.4f);
    EngineEditorUtils::line(Object().Position(), Object().Position() + upByLegs * 2.0f);
}

void RoboTargetRotate::LateUpdateMe()
{
    if (const Camera* camera = Camera::Main())
        TransformExtension::SetEulerAngleY(Object(), camera->Object().EulerAngles().y - 90);
}

void RoboSpeedMeter::UpdateMe()
{
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub || !hub->SpeedEffectScript || !speedMeter)
        return;
    // The gauge fills in proportion to speed and stays full above maxSpeed: 15 of 30 fills half.
    speedMeter->fillAmount = Clamp01(Length(hub->SpeedEffectScript->DeerSpeed()) / maxSpeed);
}

void StridaWarp::OnFirstFrame()
{
    // Remembers the starting offset from the target, which is added back at a warp.
    if (target)
        buffer = Object().Position() - target->Position();
}

void StridaWarp::UpdateMe()
{
    if (!target || Distance(target->Position(), Object().Position()) <= warpStartDistance)
        return;
    tween::Move(Object(), target->Position(), warpTime);
    Object().SetPosition(target->Position() + buffer);
}

} // namespace vorrel::strida
