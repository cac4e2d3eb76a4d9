#pragma once

#include "game/core/update_from_ex.h"
#include "kits/camera_rig/virtual_camera.h"

#include <optional>

namespace vorrel {

/// Moves the point that the camera follows to the anchor of each player state, and sets that state's field of view.
class CamTargetController : public UpdateFromEx {
public:
    Ref<SceneObject> camTarget;
    Ref<SceneObject> camPivot; ///< Its local depth is the camera's distance.
    Ref<VirtualCamera> VCam;
    float distance = 1.0f;  ///< In metres.
    float glideTime = 0.0f; ///< Seconds that the target takes to its new anchor, and the pivot to its new depth.
    float focusRate = 0.0f; ///< Per second, at which the view slides onto the middle of a ride.
    float rideRoom = 0.0f;  ///< How much less than the height of the view a ride's round fills.
    float sightAboveTheFallen = 0.0f; ///< Metres above the target that the pivot sinks to over a dead deer.
    /// Metres. A wall that presses the camera nearer the pivot lifts it over the deer, looking down, so that the deer
    /// stays in view; a ride's own size instead. Never while limp, when the neck aims past the wall that it hangs on,
    /// nor for the human, whose steering in the air follows the view's pitch.
    float nearestToPivot = 0.0f;

    Ref<SceneObject> inNormalCamTargetParent;
    Ref<SceneObject> inPuppetCamTargetParent;
    Ref<SceneObject> inRideCamTargetParent;
    Ref<SceneObject> inHumanCamTargetParent;

    float FOVChangeSpeed = 0.5f; ///< Seconds that a change takes.
    float FOV_Normal = 60.0f;
    float FOV_Ragdoll = 60.0f;
    float FOV_Ride = 60.0f;
    float FOV_Human = 60.0f;

    void ChangeCamPosi_Normal() { ChangeCamPosi(*inNormalCamTargetParent, FOV_Normal, nearestToPivot); }
    void ChangeCamPosi_Ragdoll() { ChangeCamPosi(*inPuppetCamTargetParent, FOV_Ragdoll, 0.0f); }
    void ChangeCamPosi_Ride() { ChangeCamPosi(*inRideCamTargetParent, FOV_Ride, nearestToPivot); }
    void ChangeCamPosi_Human() { ChangeCamPosi(*inHumanCamTargetParent, FOV_Human, 0.0f); }

    // Each of these glides.
    void CamTargetParentChange(SceneObject& targetParent);
    void FOVChange(float fov) { FOVChange(fov, distance); }
    void FOVChange(float fov, float camZ);
    void ChangeCamZ(float camZ);

    /// For a ride: the camera looks at the vehicle's middle from far enough to see it whole, and no nearer than `camZ`.
    void FrameRide(SceneObject& vehicle, float camZ);

    /// Lowers the view for good, so that the dead deer lies above the death panel and not behind it.
    void LookAtTheFallen();

    /// Puts the target on its anchor and the camera behind it at once, after the player has been moved far.
    void Cut();

    /// Holds the view tilted down by at least that many degrees and behind the player, or lets it go with none.
    void LookDownFromBehind(std::optional<float> tilt, SceneObject* ride = nullptr);

    void LateUpdateMe() override;

private:
    void ChangeCamPosi(SceneObject& anchor, float fov, float nearestWithWall);

    Ref<SceneObject> framedRide;
    Vec3 rideFocus; ///< In the ride's own space.
};

} // namespace vorrel
