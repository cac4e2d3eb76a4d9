#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// The park's and the farm's animal gimmicks: the jet cow in the pasture, the wall of dog arms by the pond, the
/// building site whose robot follows the deer once it leaves, and the pond that splashes when the deer wades in.
void AddParkGimmicks(Scene& scene);

} // namespace vorrel::city
