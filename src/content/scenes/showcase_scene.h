#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The model viewer, which the game opens with a flag: the dragon on a stand, turned by a slider and made to walk,
/// fly and strike by buttons, with a camera that the mouse drags round it. Escape closes the program.
SceneDefinition ShowcaseScene();

} // namespace vorrel
