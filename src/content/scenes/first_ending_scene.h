#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The first ending: at dawn, on a roof of the future city, the deer and its beaten double watch the sun come up over
/// the towers while the credits roll. Then the title, or space.
SceneDefinition CityFutureBossDeer2Scene();

} // namespace vorrel
