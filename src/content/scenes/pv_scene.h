#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The promotional reel that plays after a minute at the title without a touch.
SceneDefinition PVScene();

} // namespace vorrel
