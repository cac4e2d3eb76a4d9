#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The credits roll: the game, the libraries and the fonts that it is made with.
SceneDefinition CreditsScene();

} // namespace vorrel
