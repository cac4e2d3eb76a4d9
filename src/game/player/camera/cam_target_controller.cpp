#include "game/player/camera/cam_target_controller.h"

#include "engine/render/mesh_renderer.h"
#include "engine/time/clock.h"
#include "game/player/camera/vfree_look_camera.h"
#include "game/player/vorrel_manager.h"
#include "kits/tween/tweens.h"

namespace vorrel {
namespace {

Bounds DrawnBounds(const SceneObject& object)
{
    Bounds bounds;
    for (const MeshRenderer* part : object.GetAllInChildren<MeshRenderer>())
        if (part->IsEnabled())
            bounds.Include(part->WorldBounds());
    return bounds;
}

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

void CamTargetController::FrameRide(SceneObject& vehicle, float camZ)
{
    const Bounds bounds = DrawnBounds(vehicle);
    if (bounds.IsEmpty()) {
        ChangeCamZ(camZ);
        return;
    }
    // Looking at its middle, the view takes in the whole ride and the deer on it, wherever the deer sits. The target
    // stays on the deer, because a ride may be gone before the deer is off it.
    framedRide = vehicle;
    // The camera looks past the pivot, which stands above the target, so the target goes that much below the middle.
    const float pivotHeight = camPivot->Parent()->LocalPosition().y;
    rideFocus = vehicle.InverseTransformPoint(bounds.Centre() + axis::down * pivotHeight);
    Tween::KillAllOf(*camTarget);
    const float round = Length(bounds.Size()) * 0.5f;
    const float fits = round * rideRoom / std::sin(Radians(FOV_Ride * 0.5f));
    // Pressed against a wall, the camera rises over the ride, far enough to see it whole, rather than into its side.
    VCam->nearestToStart = fits;
    VCam->lookBelowStart = 0.0f;
    // The camera hangs that much further behind the boom's end.
    const float beyondBoom = Length(VCam->Object().LocalPosition());
    ChangeCamZ(std::max(camZ, fits - beyondBoom));
}

void CamTargetController::LateUpdateMe()
{
    if (isDeerOnFoot)
        VCam->nearestToStart = VorrelManager::MoveInput().y < -backingStick ? nearestToPivot : 0.0f;
    if (!framedRide || !camTarget->Parent())
        return;
    const Vec3 focus = camTarget->Parent()->InverseTransformPoint(framedRide->TransformPoint(rideFocus));
    camTarget->SetLocalPosition(Lerp(camTarget->LocalPosition(), focus, Damping(focusRate, Time().Delta())));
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

void CamTargetController::LookDownFromBehind(std::optional<float> tilt, SceneObject* ride)
{
    camPivot->GetInParents<VFreeLookCamera>()->LookDownFromBehind(tilt, ride);
}

void CamTargetController::ChangeCamPosi(SceneObject& anchor, float fov, bool isOnFoot)
{
    framedRide = nullptr;
    isDeerOnFoot = isOnFoot;
    VCam->nearestToStart = 0.0f;
    // A lifted camera looks down at the player's middle, below the pivot.
    VCam->lookBelowStart = camPivot->Parent()->LocalPosition().y;
    CamTargetParentChange(anchor);
    FOVChange(fov);
}

} // namespace vorrel
