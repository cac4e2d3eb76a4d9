#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The deer boss's stage: the future's arena at midnight under magenta light, where the deer meets its double.
SceneDefinition CityFutureBossDeerScene();

} // namespace vorrel
