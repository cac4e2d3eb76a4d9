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
    /// Metres. While the stick walks the deer back toward the camera, a wall that presses the camera nearer the pivot
    /// lifts it over the deer, looking down, rather than letting the deer fade away round it. Only then: otherwise the
    /// player may be aiming the neck along the view. A ride is lifted over by its own size.
    float nearestToPivot = 0.0f;
    float backingStick = 0.3f; ///< How far back the stick must be pushed for that.

    Ref<SceneObject> inNormalCamTargetParent;
    Ref<SceneObject> inPuppetCamTargetParent;
    Ref<SceneObject> inRideCamTargetParent;
    Ref<SceneObject> inHumanCamTargetParent;

    float FOVChangeSpeed = 0.5f; ///< Seconds that a change takes.
    float FOV_Normal = 60.0f;
    float FOV_Ragdoll = 60.0f;
    float FOV_Ride = 60.0f;
    float FOV_Human = 60.0f;

    void ChangeCamPosi_Normal() { ChangeCamPosi(*inNormalCamTargetParent, FOV_Normal, true); }
    void ChangeCamPosi_Ragdoll() { ChangeCamPosi(*inPuppetCamTargetParent, FOV_Ragdoll); }
    void ChangeCamPosi_Ride() { ChangeCamPosi(*inRideCamTargetParent, FOV_Ride); }
    void ChangeCamPosi_Human() { ChangeCamPosi(*inHumanCamTargetParent, FOV_Human); }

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
    void ChangeCamPosi(SceneObject& anchor, float fov, bool isOnFoot = false);

    Ref<SceneObject> framedRide;
    bool isDeerOnFoot = false;
    Vec3 rideFocus; ///< In the ride's own space.
};

} // namespace vorrel
