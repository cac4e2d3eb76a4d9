/*
 * Spawns an effect, unrotated, on the toucher's bounds when a collider with the wanted tag enters.
 */
#include "game/mechanisms/props/touch_and_effect.h"

namespace vorrel {

void TouchAndEffect::OnTriggerEnter(Collider& other)
{
    if (!effectObj || other.Object().tag != targetTag)
        return;
    const Vec3 at = other.WorldBounds().ClosestPoint(Object().Position());
    Instantiate(effectObj, {.position = at, .rotation = Quat()});
}

} // namespace vorrel
