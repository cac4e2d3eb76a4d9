#pragma once

#include "engine/scene/scene_object.h"

// The police that shoot.
namespace vorrel {

/// A rabbit with a pistol and a laser sight: it keeps its distance and fires while the red line is on the deer.
void BuildGunRabbit(SceneObject& root);

/// A panda car with a gun on its roof that fires a burst at the deer as it rams.
void BuildGunPandaCar(SceneObject& root);

} // namespace vorrel
