#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// Strings of bulbs over the square, hung with bunting by day and lit from dusk to dawn by the city's clock.
void AddNightLights(Scene& scene);

} // namespace vorrel::city
