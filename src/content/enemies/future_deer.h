#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/enemies/enemy_type.h"

namespace vorrel {

/// The deer of the future: the player's double in indigo and neon, which kicks and fires a beam from its antlers. As
/// `Deer_Future` it is the boss of its own stage: at half health it rises for a second round, and its fall ends the
/// story's first part. In space, as `You_Deer_Future`, it fights as one enemy among others.
void BuildFutureDeer(SceneObject& root);
void BuildSpaceFutureDeer(SceneObject& root);

} // namespace vorrel
