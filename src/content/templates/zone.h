#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/zone_type.h"

namespace vorrel {

/// Makes the space of that radius over the object a zone.
void MakeZone(SceneObject& object, ZoneType type, float radius);

/// Makes a zone of the round pad of that radius on the object's ground: whoever stands on it with a foot, whichever
/// way they face, is in it.
void MakePadZone(SceneObject& object, ZoneType type, float padRadius);

} // namespace vorrel
