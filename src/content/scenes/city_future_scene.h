#pragma once

#include "engine/math/color.h"
#include "engine/scene/catalog.h"

namespace vorrel {

/// The city of the future: the same streets under taller, glowing buildings, with flying traffic, its own waves and
/// the portal back to the present.
SceneDefinition CityFutureScene();

/// The future's sky and its day, with its haze from `fogStart` to `fogEnd` metres and its lamps' colour.
void AddFutureSky(Scene& scene, float fogStart, float fogEnd, const Color& lamplight);

} // namespace vorrel
