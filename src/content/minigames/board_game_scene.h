#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The board game in the park's booth: a board of cow figures, played against the cows or by two players.
SceneDefinition BoardGameScene();

} // namespace vorrel
