#include "game/player/camera/giant_framing.h"

#include "engine/physics/collider.h"
#include "engine/physics/queries.h"
#include "engine/time/clock.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/vorrel_manager.h"

namespace vorrel {

void GiantFraming::LateUpdateMe()
{
    pull = Lerp(pull, NeededPull(), Damping(tuning.easing, Time().Delta()));
    shake->framing = Vec3(0.0f, pull * tuning.risePerPull, -pull);
}

float GiantFraming::NeededPull() const
{
    if (!VorrelManager::Instance() || VorrelManager::StateEquals(VSTATE::Ride))
        return 0.0f;
    const Vec3 eye = Object().Position();
    const Vec3 ahead = Normalized(Horizontal(Object().Forward()));
    if (ahead == Vec3())
        return 0.0f;
    const float steepness = std::tan(Radians(tuning.headRoom));
    float needed = 0.0f;
    // By their boxes as the last step left them: a crowd brings hundreds of hit boxes within reach, and only the tall
    // matter.
    const Vec3 deer = VorrelManager::VPosition();
    const Bounds around = Bounds::Around(deer, Vec3(2.0f * tuning.reach));
    for (const Collider* part : physics::OverlapBoundsAtLastStep(around, {Layer::EnemyHitCollider})) {
        const Bounds body = part->WorldBounds();
        if (body.Size().y < tuning.tallerThan || Distance(body.ClosestPoint(deer), deer) > tuning.reach)
            continue;
        // Measured as if the camera had not backed off, so that backing off does not ask for less of it.
        const float before = Dot(body.ClosestPoint(eye) - eye, ahead) - pull;
        if (before <= 0.0f)
            continue; // Beside or behind the camera, out of the picture.
        needed = std::max(needed, (body.max.y - eye.y + pull * tuning.risePerPull) / steepness - before);
    }
    return std::clamp(needed, 0.0f, tuning.longestPull);
}

} // namespace vorrel
