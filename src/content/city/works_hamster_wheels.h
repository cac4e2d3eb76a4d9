#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// The power plant's other two sources: a hamster running in a great wheel, twice, each with its cable. Knock a
/// hamster out and its wheel runs down and its cable goes dark; with the capstan stopped too, the plant goes dark.
void AddWorksHamsterWheels(Scene& scene);

} // namespace vorrel::city
