/*
 * Sends the player to the other era when a collider with the VHitbox tag enters, unless a journey
 * is already under way or the portal is still shut.
 */
#include "game/world/time_portal.h"

#include "engine/physics/collider.h"
#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/player/health/vhitbox.h"
#include "game/world/era_manager.h"

namespace vorrel {

bool TimePortal::IsOpen() const
{
    return !needsOpening || SaveStore().Load(SaveKeyUtility::TimeTravelOpened, false);
}

void TimePortal::OnTriggerEnter(Collider& other)
{
    EraManager* eras = EraManager::Instance();
    if (other.Object().tag != VHitbox::tag || !eras || EraManager::IsTravering() || !IsOpen())
        return;
    eras->GoTo();
}

} // namespace vorrel
