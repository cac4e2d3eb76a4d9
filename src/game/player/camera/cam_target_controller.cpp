#include "game/player/camera/cam_target_controller.h"

#include "game/player/camera/vfree_look_camera.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

constexpr float glideTime = 1.0f;
constexpr float sightAboveTheFallen = 0.1f; ///< Metres.

} // namespace

void CamTargetController::CamTargetParentChange(SceneObject& targetParent)
{
    Tween::KillAllOf(*camTarget);
    camTarget->SetParent(&targetParent);
    tween::LocalMove(*camTarget, {}, glideTime);
}

void CamTargetController::FOVChange(float fov, float camZ)
{
    ChangeCamZ(camZ);
    Tween::KillAllOf(*VCam);
    tween::To(*VCam, VCam->lens.fieldOfView, fov, FOVChangeSpeed);
}

void CamTargetController::ChangeCamZ(float camZ)
{
    Tween::KillAllOf(*camPivot);
    const Vec3 place = camPivot->LocalPosition();
    tween::LocalMove(*camPivot, {place.x, place.y, -camZ}, glideTime);
}

void CamTargetController::LookAtTheFallen()
{
    tween::LocalMove(*camPivot->Parent(), axis::up * sightAboveTheFallen, glideTime);
}

void CamTargetController::Cut()
{
    Tween::KillAllOf(*camTarget, true);
    camPivot->GetInParents<VFreeLookCamera>()->Snap();
}

void CamTargetController::LookDownFromBehind(std::optional<float> tilt)
{
    camPivot->GetInParents<VFreeLookCamera>()->LookDownFromBehind(tilt);
}

void CamTargetController::ChangeCamPosi(SceneObject& anchor, float fov)
{
    CamTargetParentChange(anchor);
    FOVChange(fov);
}

} // namespace vorrel
