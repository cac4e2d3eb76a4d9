#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The present-day city, where the game is played.
SceneDefinition CityScene();

} // namespace vorrel
