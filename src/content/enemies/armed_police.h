#pragma once

#include "content/equipment/gun_models.h"
#include "engine/scene/scene_object.h"

// The police that shoot.
namespace vorrel {

/// The pistol that police officers carry.
const models::GunModel& PolicePistol();

/// A rabbit with a pistol and a laser sight: it keeps its distance and fires while the red line is on the deer.
void BuildGunRabbit(SceneObject& root);

/// A panda car with a gun on its roof that fires a burst at the deer as it rams.
void BuildGunPandaCar(SceneObject& root);

} // namespace vorrel
