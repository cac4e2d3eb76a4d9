#pragma once

#include "game/world/cutscenes/city_timeline_manager.h"

namespace vorrel {

class Scene;

/// The deer walks up to the bakery and comes out of a puff of flour as a loaf.
void AddBreadCutscene(Scene& scene, CityTimelineManager& cutscenes);

} // namespace vorrel
