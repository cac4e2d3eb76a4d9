#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// The last ending: the deer mends in hospital, has a visitor, and the credits roll to the jukebox's tune.
SceneDefinition HospitalScene();

} // namespace vorrel
