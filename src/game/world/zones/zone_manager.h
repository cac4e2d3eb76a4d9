#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/zones/zones.h"

namespace vorrel {

/// Knows the zone that the player stands in and does what Mount means there.
/// When the scene starts it puts the player at the zone that was saved before the last scene change.
class ZoneManager : public SingletonBehaviour<ZoneManager> {
public:
    /// Other in a scene without a manager.
    static ZoneType CurrentZoneType();

    /// Tells the HUD when it changes.
    static void SetCurrentZoneType(ZoneType zone);

    /// Carries out the current zone's action; false when there is none.
    static bool LoadZoneScnene();

    /// Moves the player's root to the zone's start point, if it has one.
    void DeerPositionSet(ZoneType zone);

protected:
    void OnFirstFrame() override;

private:
    const ZoneInfo* InfoOf(ZoneType zone) const;
    bool EnterSideGame();

    ZoneType currentZoneType = ZoneType::Other;
};

} // namespace vorrel
