/*
 * Gathers mouse movement in OnFrame and spends it in OnStep, which turns the camera and then
 * places it at a fixed offset from the target.
 */
#include "game/player/camera/tpv_camera.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"

namespace vorrel {
namespace {

constexpr float axisPerPixel = 0.1f;
constexpr float steepest = 0.9f; ///< The sine of the pitch beyond which it tilts no further.

} // namespace

void TPVCamera::OnFirstFrame()
{
    if (Target)
        return;
    LogError("ターゲットが設定されていない");
    World::Current().RequestQuit();
}

void TPVCamera::OnFrame()
{
    mouseTravel += Input().MouseMovement() * Vec2(axisPerPixel, -axisPerPixel);
}

void TPVCamera::OnStep()
{
    if (!Target)
        return;
    Vec2 turn = std::exchange(mouseTravel, {}) * (Time().Delta() * RotationSensitivity);
    const float rise = Object().Forward().y;
    // Only a tilt that leads further past the limit is dropped, so the view can still turn back
    // from there.
    if ((turn.y < 0.0f && rise > steepest) || (turn.y > 0.0f && rise < -steepest))
        turn.y = 0.0f;

    // Rebuilding the view from its forward direction alone keeps roll from building up over the
    // steps.
    const Quat view = LookRotation(Yaw(turn.x) * Object().Rotation() * Euler(turn.y, 0.0f, 0.0f) * axis::forward);
    const Vec3 centre = Target->Position() + axis::up * HeightM;
    Object().SetPose(centre + view * Vec3(SlideDistanceM, 0.0f, -DistanceToPlayerM), view);
}

} // namespace vorrel
