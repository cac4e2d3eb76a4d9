#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel::city {

/// Turns the present's city into the future's on the same street plan: the buildings rise higher, and everything
/// takes on indigo with cyan and magenta light.
void GiveFutureLook(SceneObject& city);

} // namespace vorrel::city
