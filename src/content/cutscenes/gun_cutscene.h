#pragma once

#include "game/world/cutscenes/city_timeline_manager.h"

namespace vorrel {

class Scene;

/// The police learn that the deer has found its first pistol.
void AddGunCutscene(Scene& scene, CityTimelineManager& cutscenes);

} // namespace vorrel
