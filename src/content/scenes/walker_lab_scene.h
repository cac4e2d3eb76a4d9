#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// A proving ground apart from the city: walkers that roam and flee the deer, a hose rig, and a range where a
/// homing missile rounds a blast wall to reach the deer.
SceneDefinition WalkerLabScene();

} // namespace vorrel
