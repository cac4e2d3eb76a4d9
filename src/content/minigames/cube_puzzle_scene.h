#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The animal cube in the park's booth: eight glass pieces that hold a deer, or a dog, and three halves that turn.
SceneDefinition CubePuzzleScene();

} // namespace vorrel
