/*
 * Sets the zone manager's current type from trigger contact: staying in a zone sets it only while
 * it is Other, and leaving one puts it back to Other.
 */
#include "game/player/checkers/vzone_checker.h"

#include "engine/physics/collider.h"
#include "game/player/vorrel_manager.h"
#include "game/world/zones/event_zone.h"
#include "game/world/zones/zone_manager.h"

namespace vorrel {

void VZoneChecker::OnTriggerStay(Collider& other)
{
    if (other.Object().tag != ConstantScriptable::Tag_Zone || ZoneManager::CurrentZoneType() != ZoneType::Other)
        return;
    // Checked on every stay, so a zone entered in another state counts as soon as the state
    // allows.
    if (const auto* zone = other.Object().Get<EventZone>(); zone && VorrelManager::StateIsNormalOrHuman())
        ZoneManager::SetCurrentZoneType(zone->zoneType);
}

void VZoneChecker::OnTriggerExit(Collider& other)
{
    if (other.Object().tag == ConstantScriptable::Tag_Zone)
        ZoneManager::SetCurrentZoneType(ZoneType::Other);
}

} // namespace vorrel
