#include "game/player/attack/vadd_force.h"

#include "engine/render/camera.h"
#include "engine/time/clock.h"
#include "game/core/input_utility.h"
#include "game/player/vorrel_manager.h"

#include <algorithm>

namespace vorrel {

void VAddForce::UpdateMe()
{
    const Camera* camera = Camera::Main();
    if (!camera || (isDeersRagdoll && !VorrelManager::StateEquals(VSTATE::Ragdoll)))
        return;
    const Vec2 stick = InputUtility::LeftStick();
    if (stick == Vec2())
        return;
    Vec3 push = camera->Object().Rotation() * Vec3(stick.x, 0.0f, stick.y) * (force * Time().Delta());
    // With the view tilted, a push along it leans up or down. The deer may be steered into a dive, but never held up
    // or lifted: a strong push could beat gravity and keep it aloft.
    if (isDeersRagdoll)
        push.y = std::min(push.y, 0.0f);
    Rigidbody& rig = *Object().Get<Rigidbody>();
    if (enabledForce)
        rig.AddForce(push, forceMode);
    if (enabledTorque)
        rig.AddTorque(-push, forceMode);
}

} // namespace vorrel
