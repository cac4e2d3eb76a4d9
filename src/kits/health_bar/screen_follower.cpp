#include "kits/health_bar/screen_follower.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

namespace vorrel {

void ScreenFollower::Follow(SceneObject& newTarget)
{
    target = newTarget;
    point = newTarget.Position();
}

void ScreenFollower::StayAt(const Vec3& position)
{
    target = nullptr;
    point = position;
}

void ScreenFollower::OnPresent()
{
    if (target)
        point = target->Position();
    const Camera* camera = Camera::Main();
    const Vec3 onScreen = camera ? camera->WorldToScreen(point + worldOffset) : Vec3();
    const bool isAhead = onScreen.z > 0.0f;
    Object().Get<CanvasGroup>()->alpha = isAhead ? 1.0f : 0.0f;
    if (isAhead)
        Object().Get<RectTransform>()->SetScreenPosition(onScreen);
}

} // namespace vorrel
