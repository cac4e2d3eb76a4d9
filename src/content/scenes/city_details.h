#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// The small touches of a city scene: fish in the pond, a sign that swings, and far townspeople left undrawn.
/// Add them once the city and its people stand.
void AddCityDetails(Scene& scene);

} // namespace vorrel
