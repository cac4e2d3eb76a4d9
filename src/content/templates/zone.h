#pragma once

#include "engine/scene/scene_object.h"
#include "game/world/zone_type.h"

namespace vorrel {

/// Makes the space of that radius over the object a zone.
void MakeZone(SceneObject& object, ZoneType type, float radius);

} // namespace vorrel
