#pragma once

#include "content/screens/hud/hud.h"
#include "game/world/cutscenes/city_timeline_manager.h"
#include "game/world/era_manager.h"
#include "game/world/zones/zones.h"

namespace vorrel {

/// What a city scene fills in after its managers have been added.
struct CityRules {
    Hud hud;
    Zones& zones;
    CityTimelineManager& cutscenes;
};

/// Adds what every playable city has, whatever its era: the managers, the HUD, the player and the fall-out volume.
CityRules AddCityRules(Scene& scene, EraType era);

} // namespace vorrel
