#pragma once

#include "engine/render/texture.h"
#include "game/player/neck/raycast_draw.h"

namespace vorrel {

class Image;

/// Aims the neck: asks its probes in turn for something to stick to, and shows the answer with the HUD's target mark.
/// The probes look along the camera's own line of sight, so that what lies under the middle of the screen is what the
/// neck sticks to; the others only help a near miss into the sky.
class RayController : public UpdateFromEx {
public:
    Ref<SceneObject> raycastDrawsParent; ///< Its children are the probes, the best first.
    Ref<SceneObject> fromTra;            ///< The two ends of the line of sight.
    Ref<SceneObject> toTra;
    LayerMask ignoreLayer;                  ///< The rays pass through these.
    std::vector<std::string> IgnoreTagList; ///< These stop a ray, as the ground does, but are no target.

    TexturePtr target_on;
    TexturePtr target_off;
    float TargetBackSpeed = 10.0f; ///< The rate, per second, at which the mark follows.
    float farSight = 250.0f;       ///< Metres: what the middle of the view meets this near hides a probe's nearer hit.

    bool IsStickable() const { return stickObj && stickPosi != Vec3(); }
    Vec3 StickPosition() const { return stickPosi; }
    Vec3 StickNormal() const { return stickNormal; }
    SceneObject* StickObj() const { return stickObj.Get(); }

    /// Looks again from the view that was last drawn, which is what the player saw when pressing.
    void Refresh();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    void LineUpWithView();
    void RayCheck();
    bool IsOutOfReachUnderTheMark() const;
    bool IsTarget(const SceneObject& object) const;
    void ShowTargetMark();

    std::vector<Ref<RaycastDraw>> RaycastDrawsList;
    Ref<Image> TargetMark;
    Ref<Image> AimDot;
    Vec3 stickPosi;
    Vec3 stickNormal;
    Ref<SceneObject> stickObj;
};

} // namespace vorrel
