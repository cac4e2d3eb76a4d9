#include "game/ui/deer_map_position.h"

#include "engine/render/camera.h"
#include "game/core/transform_extension.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void DeerMapPosition::UpdateMe()
{
    const Vec3 player = VorrelManager::VPosition();
    const Vec2 part{InverseLerp(world00.x, world11.x, player.x), InverseLerp(world00.y, world11.y, player.z)};
    Object().Get<RectTransform>()->SetAnchoredPosition(glm::mix(canvas00, canvas11, part));
    if (const Camera* camera = Camera::Main())
        TransformExtension::SetEulerAngleZ(Object(), -camera->Object().EulerAngles().y);
}

} // namespace vorrel
