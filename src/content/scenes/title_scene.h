#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The game's name and the way into the city.
SceneDefinition TitleScene();

} // namespace vorrel
