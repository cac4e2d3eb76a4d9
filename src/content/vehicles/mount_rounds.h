#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel {

/// The mounts that nobody rides go their rounds: those in the farm's paddock round its corners, drink at its trough and
/// leap its south fence and back; in the park the raccoon swims across the pond and the dragon flies over it. A ride
/// takes over the legs until the rider gets off.
void AddMountRounds(SceneObject& herd, const std::vector<SceneObject*>& paddocked, SceneObject* parkRaccoon,
                    SceneObject* parkDragon);

} // namespace vorrel
