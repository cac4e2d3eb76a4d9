/*
 * Waters the fire found above a touching collider, scaled by elapsed time: 2 s of contact through
 * one collider gives about 3.
 */
#include "game/world/fires/fire_vanisher.h"

#include "engine/physics/collider.h"
#include "engine/time/clock.h"
#include "game/world/fires/fire.h"

namespace vorrel {

void FireVanisher::OnTriggerStay(Collider& other)
{
    if (stream && !stream->IsPlaying())
        return;
    if (auto* fire = other.Object().GetInParents<Fire>())
        fire->Water(volumePerSecond * Time().Delta());
}

} // namespace vorrel
