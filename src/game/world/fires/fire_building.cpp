/*
 * Hides the victims at the first frame, then on StartFire lights one fire, shows them and hands it
 * to each.
 */
#include "game/world/fires/fire_building.h"

#include "game/world/fires/fire_manager.h"
#include "game/world/fires/fire_victim.h"

namespace vorrel {

void FireBuilding::OnFirstFrame()
{
    for (const Ref<FireVictim>& victim : victims) {
        if (victim)
            victim->Object().SetActive(false);
    }
}

void FireBuilding::StartFire()
{
    // Without a set position the fire breaks out at the building's own position.
    Fire* fire = FireManager::PopFire(firePosition ? firePosition->Position() : Object().Position(), &Object());
    for (const Ref<FireVictim>& victim : victims) {
        if (!victim)
            continue;
        victim->Object().SetActive(true);
        victim->StartFire(fire);
    }
}

} // namespace vorrel
