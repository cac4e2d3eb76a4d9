#pragma once

#include "engine/scene/scene.h"
#include "game/world/era_manager.h"
#include "game/world/zones/zones.h"

namespace vorrel::city {

/// In the middle of the future's arena, a ring of light under a beam that reaches the clouds: with Mount there, the
/// deer travels to the stage of the deer boss.
void AddBossDeerWay(Scene& scene, EraManager& eras);

} // namespace vorrel::city
