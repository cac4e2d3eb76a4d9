#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The present-day city, where the game is played.
SceneDefinition CityScene();

class Scene;

/// The sky of either era's city, which follows its clock.
void AddCitySky(Scene& scene);

} // namespace vorrel
