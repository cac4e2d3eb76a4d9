#include "game/player/neck/ray_controller.h"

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
    RayCheck();
    if (TargetMark)
        ShowTargetMark();
}

void RayController::OnFirstFrame()
{
    for (RaycastDraw* probe : raycastDrawsParent->GetAllInChildren<RaycastDraw>()) {
        probe->IgnoreLayer = ignoreLayer;
        RaycastDrawsList.push_back(probe);
    }
    if (const UIManager* hud = UIManager::Instance())
        TargetMark = hud->ShotTargetImage;
}

void RayController::RayCheck()
{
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
    TargetMark->SetEnabled(hub.HeadControllerScript->CanHeadLong());
    TargetMark->sprite = stickObj ? target_on : target_off;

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
