#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// The weapons and prizes that lie about the city: the first weapon on its plinth in the square.
void PlaceCityEquipment(Scene& scene);

} // namespace vorrel
