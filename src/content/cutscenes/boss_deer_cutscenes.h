#pragma once

#include "game/world/cutscenes/city_timeline_manager.h"

namespace vorrel {

/// The cut-scenes of the deer boss's stage, filmed round the middle of its arena: the meeting, which plays as the
/// stage's police cut-scene, the boss rising for its second round, and its fall. The second directs `futureDeer`
/// itself, which is in the scene at its root.
void AddBossDeerCutscenes(Scene& scene, CityTimelineManager& cutscenes, Ref<SceneObject> futureDeer);

} // namespace vorrel
