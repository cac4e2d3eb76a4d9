#pragma once

#include "game/world/era_manager.h"
#include "game/world/zones/zones.h"

namespace vorrel::city {

/// The opening of the portal, its warp, and the place where a traveller from the other era comes out.
void AddTimePortal(Scene& scene, EraManager& eras, Zones& zones);

} // namespace vorrel::city
