/*
 * Turns keys and mouse into a target pose for the walker and a pose for the chase camera. Each
 * step takes the body height and speed limit from the legs and settings, places the marker (this
 * component's own object) ahead of the walker's centre, and then steers yaw and pitch. The
 * marker's pose is handed to the walker last, so everything that moves the marker has to come
 * before that. Without focus there is no walking offset and the camera stays put, but height, jump
 * clock and targets still run.
 */
#include "game/mechanisms/walking/move_control1.h"

#include "engine/input/input_state.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/my_math.h"
#include "game/mechanisms/walking/strida_stepper5.h"

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

constexpr Vec3 worldUp{0, 1, 0};

/// Radians of camera turn per unit of mouse movement.
constexpr float mouseSteering = 0.04f;

/// Radians of yaw a step while the debug turn is on.
constexpr float debugTurn = 0.015f;

} // namespace

void MoveControl1::OnEnabled()
{
    MoveControl5::OnEnabled(); // Then its own camera in place of the main one.
    if (cam)
        oldCam = cam->Object().Position();
}

void MoveControl1::OnFirstFrame()
{
    if (cam)
        findBodyAndFocus();
}

void MoveControl1::FixedUpdateMe()
{
    if (!IsActiveAndEnabled() || !bodyRigid || !cam || !strida)
        return;
    Stepper5& engine = strida->engine;
    const float dt = Time().Delta();
    const bool focused = focusGrabber && focusGrabber->grab;
    calcUpByLegs();
    const bool hasLegs = !engine.steps.empty();
    // Here lifted feet also count with their actual height, not with the place they are heading
    // for.
    const float targetHeight = bodyTargetHeight(engine, true);

    const float limit = applyRunLimit(engine, focused && Input().KeyState(Key::LeftShift).isHeld);
    runJumpClock(engine, dt);

    bool hasInput = false;
    Vec3 offset;
    if (focused) {
        // Reading the keys also sets the jump state. The height and the jump clock were handled
        // above, so a press of Space shows from the next step.
        const auto [w, s, a, d] = readKeys(debugMoveForward);
        hasInput = w + s + a + d > 0;
        const Vec3 dir = Normalized(Vec3(w - s, 0, a - d));
        // This is the distance at which the motor wants exactly the limit: with a limit of 10 and
        // distanceToSpeed 5 the marker goes 2 ahead, and 2 * 5 is 10 again.
        const float k = limit / engine.horizontalMotor.distanceToSpeed;
        offset = clampInBody(MUtil::toAngleAxis(camYaw, worldUp) * (dir * k), limit);
    }

    SceneObject& marker = Object();
    const Vec3 p = EM::withSetY(engine.imCenter + offset, targetHeight);
    // With no key held, small shifts of the centre leave the marker where it is, so the walker can
    // settle.
    const bool holds = quantCenter && hasLegs && !hasInput && Distance(p, marker.Position()) <= quantSize;
    if (!holds)
        marker.SetPosition(p);
    wantedCamera = EM::withSetY(bodyRigid->Object().Position(), targetHeight);

    // A paused clock has no scale to divide the mouse by: the camera then holds still.
    if (focused && Time().Scale() != 0) {
        const Vec2 mouse = Input().MouseMovement();
        camPitch = MyMath::clamp(camPitch - mouseSteering * -mouse.y / Time().Scale(), -1, 1);
        if (!debugFreezeRotation)
            camYaw = MyMath::angleNormalizeSigned(camYaw + mouseSteering * mouse.x / Time().Scale());
    }
    if (focused && debugRotateRight)
        camYaw = MyMath::angleNormalizeSigned(camYaw + debugTurn);

    const Quat q = MUtil::toAngleAxis(camYaw, worldUp);
    // The quarter turn about Y takes +Z onto +X, the walker's forward; pitch comes last, about the
    // already turned X axis.
    const Quat camRot =
        q * MUtil::toAngleAxis(MyMath::PI / 2, Vec3(0, 1, 0)) * MUtil::toAngleAxis(camPitch, Vec3(1, 0, 0));
    const Quat wanted = inclineBodyToLegs
                            ? MUtil::qToAxesYX(EM::mix(worldUp, upByLegs, inclineBodyToLegsRatio), q * Vec3(1, 0, 0))
                            : q * MUtil::toAngleAxis(-0.5f * camPitch, Vec3(0, 0, 1));
    if (focused) {
        // The focus covers a fixed share of the remaining way each step; the offset turns with yaw
        // only, so pitch does not swing the camera around it.
        oldCam = oldCam + (wantedCamera - oldCam) * camApproachFactor;
        cam->Object().SetPose(oldCam + q * camPosition, camRot);
    }
    writeTargets(wanted, hasLegs);
}

} // namespace vorrel::strida
