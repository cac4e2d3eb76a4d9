#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Makes the object the catch under the sea. It follows the player, so no flight can clear its edge. Put it at the
/// depth at which the player is to be dropped back in.
void BuildFallOutVolume(SceneObject& volume);

} // namespace vorrel
