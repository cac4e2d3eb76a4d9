#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// Cuts the target to pieces with a crash. `owner` gets the game's usual explosion options.
void Explode(SceneObject& owner, SceneObject& target);

} // namespace vorrel
