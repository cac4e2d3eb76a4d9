#include "game/player/neck/ray_controller.h"

#include "engine/physics/queries.h"
#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "game/player/neck/head_controller.h"
#include "game/player/vbread.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"

namespace vorrel {

void RayController::UpdateMe()
{
    if (VBread::IsPlayerBread())
        return; // A loaf has no neck: what it last aimed at stays as it was.
    Refresh();
    if (TargetMark)
        ShowTargetMark();
}

void RayController::OnFirstFrame()
{
    for (RaycastDraw* probe : raycastDrawsParent->GetAllInChildren<RaycastDraw>()) {
        probe->IgnoreLayer = ignoreLayer;
        RaycastDrawsList.push_back(probe);
    }
    if (const UIManager* hud = UIManager::Instance()) {
        TargetMark = hud->ShotTargetImage;
        AimDot = hud->ShotAimDot;
    }
}

void RayController::Refresh()
{
    LineUpWithView();
    RayCheck();
}

void RayController::LineUpWithView()
{
    // The camera may lag, lean or pull in before a wall; the probes start beside the deer, not at the camera, so
    // that nothing between the two is aimed at.
    const VorrelManager* hub = VorrelManager::Instance();
    if (!hub || !hub->VorrelCamera)
        return;
    const SceneObject& eye = hub->VorrelCamera->Object();
    const Vec3 forward = eye.Forward();
    const float ahead = std::max(Dot(fromTra->Position() - eye.Position(), forward), 0.0f);
    raycastDrawsParent->SetPose(eye.Position() + forward * ahead, eye.Rotation());
}

bool RayController::IsOutOfReachUnderTheMark() const
{
    // A tree's crown just beside the line to a tower beyond reach is no target: the player is aiming at the tower.
    const RaycastDraw& middle = *RaycastDrawsList.front();
    const Vec3 forward = middle.Object().Forward();
    const Ray ray{middle.Object().Position() + forward * middle.startDistance, forward};
    const auto seen = physics::Raycast(ray, farSight, {~ignoreLayer, middle.triggers});
    return seen && seen->distance > middle.distance && IsTarget(seen->collider->Object());
}

void RayController::RayCheck()
{
    if (RaycastDrawsList.empty() || IsOutOfReachUnderTheMark()) {
        stickPosi = {};
        stickObj = nullptr;
        return;
    }
    for (const Ref<RaycastDraw>& probe : RaycastDrawsList) {
        if (probe->RayCheck() && IsTarget(probe->Hit.collider->Object())) {
            stickPosi = probe->Hit.point;
            stickNormal = probe->Hit.normal;
            stickObj = probe->Hit.collider->Object();
            return;
        }
    }
    stickPosi = {};
    stickObj = nullptr;
}

bool RayController::IsTarget(const SceneObject& object) const
{
    return object.GetLayer() != Layer::Ground && std::ranges::count(IgnoreTagList, object.tag) == 0;
}

void RayController::ShowTargetMark()
{
    const VorrelManager& hub = *VorrelManager::Instance();
    const bool isShown = hub.HeadControllerScript->CanHeadLong();
    TargetMark->SetEnabled(isShown);
    TargetMark->sprite = stickObj ? target_on : target_off;
    if (AimDot)
        AimDot->SetEnabled(isShown && stickObj); // The empty mark has a middle of its own.

    RectTransform& mark = *TargetMark->Object().Get<RectTransform>();
    const Vec2 last = mark.AnchoredPosition();
    // A remembered point may be behind a camera that has rushed past it.
    const Vec3 onScreen = hub.VorrelCamera->WorldToScreen(stickPosi);
    if (stickObj && onScreen.z > 1.0f)
        mark.SetScreenPosition(Vec2(onScreen));
    else
        mark.SetAnchoredPosition({});
    mark.SetAnchoredPosition(Lerp(last, mark.AnchoredPosition(), Damping(TargetBackSpeed, Time().Delta())));
}

} // namespace vorrel
