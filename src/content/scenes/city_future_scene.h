#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The city of the future: the same streets under taller, glowing buildings, with flying traffic, its own waves and
/// the portal back to the present.
SceneDefinition CityFutureScene();

} // namespace vorrel
