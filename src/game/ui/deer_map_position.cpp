/*
 * Maps world x and z linearly onto the map picture, then each update moves the marker there and
 * turns it against the camera's yaw.
 */
#include "game/ui/deer_map_position.h"

#include "engine/render/camera.h"
#include "game/core/transform_extension.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

Vec2 DeerMapPosition::OnCanvas(const Vec3& point) const
{
    // World z feeds the map's y. From world00.x 0 to world11.x 200, x 50 gives 0.25.
    const Vec2 part{InverseLerp(world00.x, world11.x, point.x), InverseLerp(world00.y, world11.y, point.z)};
    return glm::mix(canvas00, canvas11, part);
}

void DeerMapPosition::UpdateMe()
{
    Object().Get<RectTransform>()->SetAnchoredPosition(OnCanvas(VorrelManager::VPosition()));
    if (const Camera* camera = Camera::Main())
        TransformExtension::SetEulerAngleZ(Object(), -camera->Object().EulerAngles().y);
}

} // namespace vorrel
