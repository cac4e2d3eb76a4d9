#pragma once

#include "game/world/cutscenes/city_timeline_manager.h"

namespace vorrel {

class Scene;

/// One for each level from E to A, which introduces the wave that follows it in the present.
void AddPoliceCutscenes(Scene& scene, CityTimelineManager& cutscenes);

} // namespace vorrel
