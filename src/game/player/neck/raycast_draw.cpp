/*
 * Casts a probe's ray and, when it meets nothing, lets the last hit count until a countdown of
 * waitTime runs out.
 */
#include "game/player/neck/raycast_draw.h"

#include "engine/time/clock.h"
#include "game/core/physics_extentsion.h"

namespace vorrel {

bool RaycastDraw::RayCheck()
{
    const Vec3 forward = Object().Forward();
    const Ray ray{Object().Position() + forward * startDistance, forward};
    if (RaycastHit currentHit; PhysicsExtentsion::RaycastAndDraw(ray, currentHit, distance, ~IgnoreLayer, triggers)) {
        Hit = currentHit;
        remainTime = waitTime;
        return true;
    }
    // Hit still holds the old point here; losing or disabling its collider ends the wait early.
    return remainTime > 0.0f && Hit.collider && Hit.collider->IsActiveAndEnabled();
}

void RaycastDraw::UpdateMe()
{
    if (remainTime >= 0.0f)
        remainTime -= Time().Delta();
}

} // namespace vorrel
