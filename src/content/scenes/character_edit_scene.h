#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// A man and a woman turn on a stand; buttons change gender, roll a random look, save it for the city, or clear it.
SceneDefinition CharacterEditScene();

} // namespace vorrel
