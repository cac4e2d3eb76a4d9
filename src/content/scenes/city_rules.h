#pragma once

#include "content/city/city_places.h"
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
/// The player stands at `playerStart`, and faces, with its camera, the way that it says.
CityRules AddCityRules(Scene& scene, EraType era, const city::Place& playerStart = city::place::start);

} // namespace vorrel
