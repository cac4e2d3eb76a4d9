#pragma once

#include "engine/scene/catalog.h"

namespace vorrel {

/// Space: a round field of moon rock with a base, a rocket and the Earth overhead, where the police's crew in their
/// helmets wait for the deer and its antler beam. No waves come; when the last of them falls, the story ends.
SceneDefinition SpaceScene();

} // namespace vorrel
