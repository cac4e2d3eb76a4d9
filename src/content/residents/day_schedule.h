#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// The town's day on the city clock: the morning's fire and the officers' patrol, then lunch, lessons, wrestling and
/// football after school, shopping and the evening. Call it after the clock, the pupils' manager, the fires and the
/// station police are in the scene.
void AddDaySchedule(Scene& scene);

} // namespace vorrel
