#pragma once

#include "game/world/cutscenes/city_timeline_manager.h"

namespace vorrel {

/// Space's two cut-scenes: the crew waiting on the moon, which plays as its police cut-scene, and the end, when the
/// deer looks back at the Earth.
void AddSpaceCutscenes(Scene& scene, CityTimelineManager& cutscenes);

} // namespace vorrel
