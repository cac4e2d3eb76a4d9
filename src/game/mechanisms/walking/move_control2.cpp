/*
 * Walks by keys while the body turns to the point under the mouse pointer. Each step places the
 * marker ahead of the walker's centre, casts a ray from the main camera to find an aim point,
 * derives a heading from it and eases its own camera towards a spot ahead of that heading. The
 * marker's pose then goes to the walker as its target. If the ray hits nothing or the aim is too
 * near, the marker's present rotation stays the wanted one.
 */
#include "game/mechanisms/walking/move_control2.h"

#include "engine/input/input_state.h"
#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/mechanisms/walking/extension_methods.h"
#include "game/mechanisms/walking/focus_grabber.h"
#include "game/mechanisms/walking/mutil.h"
#include "game/mechanisms/walking/strida_stepper5.h"

#include <limits>

namespace vorrel::strida {
namespace {

using EM = ExtensionMethods;

constexpr Vec3 worldUp{0, 1, 0};
constexpr float nearestAim = 1;      ///< Metres from the centre within which an aim point gives no heading.
constexpr float cameraFollow = 0.1f; ///< Share of the way to its wanted place the camera goes each step.
constexpr float topFacing = 0.5f;    ///< A normal at least this far up is the top of something.

} // namespace

void MoveControl2::OnEnabled()
{
    MoveControl5::OnEnabled();
    // Its own camera, not the main one; a controller without it stays idle instead of failing here.
    if (cam)
        oldCam = cam->Object().Position();
}

void MoveControl2::OnFirstFrame()
{
    if (cam)
        findBodyAndFocus();
}

std::optional<Quat> MoveControl2::headingToward(const Vec3& aim, const Vec3& centre)
{
    const Vec3 toward = aim - centre;
    // Close to the centre a tiny pointer movement would swing the heading widely, so the caller
    // keeps its old one.
    if (Length(toward) <= nearestAim)
        return std::nullopt;
    return MUtil::qToAxes(toward, worldUp);
}

Vec3 MoveControl2::aimPointOf(const Vec3& point, const Vec3& normal, const Vec3& objectOrigin)
{
    // A hit at height 3 on the top of an object whose origin is at height 1 aims at height 1. Hits
    // on walls, and on tops below the origin, stay as they are. The limit of 0.5 admits slopes up
    // to 60 degrees from level.
    if (normal.y > topFacing && point.y > objectOrigin.y)
        return EM::withSetY(point, objectOrigin.y);
    return point;
}

void MoveControl2::FixedUpdateMe()
{
    if (!IsActiveAndEnabled() || !bodyRigid || !cam || !strida)
        return;
    Stepper5& engine = strida->engine;
    const float dt = Time().Delta();
    const bool focused = focusGrabber && focusGrabber->grab;
    calcUpByLegs();
    const int docked = plantedLegs(engine);
    const float targetHeight = bodyTargetHeight(engine, false);

    const float limit = applyRunLimit(engine, focused && Input().KeyState(Key::LeftShift).isHeld);
    runJumpClock(engine, dt);

    bool hasInput = false;
    Vec3 offset;
    const Quat body = bodyRigid->Object().Rotation();
    if (focused) {
        const auto [w, s, a, d] = readKeys(debugMoveForward);
        hasInput = w + s + a + d > 0;
        // The offset below is rotated by the body, so world-axis keys are first taken into body
        // space; the two rotations cancel and W stays world +Z however the body is turned.
        const Vec3 local = localWasd ? Vec3(w - s, 0, a - d) : Inverse(body) * Vec3(d - a, 0, w - s);
        const float k = limit / engine.horizontalMotor.distanceToSpeed;
        offset = clampInBody(body * (Normalized(local) * k), limit);
    }

    SceneObject& marker = Object();
    const Vec3 p = EM::withSetY(engine.imCenter + offset, targetHeight);
    // The marker holds still only with a planted leg; with none it keeps following the centre.
    const bool holds = quantCenter && !hasInput && docked > 0 && Distance(p, marker.Position()) <= quantSize;
    if (!holds)
        marker.SetPosition(p);
    wantedCamera = EM::withSetY(engine.imCenter, targetHeight);
    // This runs without focus too, so the smoothed focus keeps up with the walker while the camera
    // itself waits.
    oldCam = oldCam + (wantedCamera - oldCam) * camApproachFactor;

    Quat wanted = marker.Rotation();
    std::optional<Vec3> aim;
    if (focused) {
        if (const Camera* main = Camera::Main()) {
            const Ray ray = main->ScreenToRay(Input().MousePosition());
            if (const auto hit = physics::Raycast(ray, std::numeric_limits<float>::infinity())) {
                aim = aimPointOf(hit->point, hit->normal, hit->collider->Object().Position());
                if (const auto heading = headingToward(*aim, engine.imCenter))
                    wanted = *heading;
            }
        }
        SceneObject& view = cam->Object();
        // With a limit of 5 and camAheadMul 2 the camera looks 10 ahead, whether or not the walker
        // is moving.
        const Vec3 ahead = wanted * Vec3(limit * camAheadMul, 0, 0);
        view.SetPose(EM::mix(view.Position(), oldCam + camPosition + ahead, cameraFollow), Euler(camRotation));
    }
    writeTargets(wanted, docked > 0);
    // The aim marker also moves for points too near to give a heading.
    if (aim && aimTarget)
        aimTarget->SetPosition(*aim);
    drawGizmos();
}

} // namespace vorrel::strida
