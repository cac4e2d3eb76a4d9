#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// What moves over the city: an advertising blimp that drifts across it and on out to sea, a news drone that keeps
/// over the deer with its lens on it, a police helicopter that circles the square, and a tame dragon that glides
/// round over the farm.
void AddCitySkies(Scene& scene);

} // namespace vorrel::city
