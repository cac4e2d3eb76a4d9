#pragma once

#include "game/world/zones/zones.h"

namespace vorrel {

/// The zones on the park booths' doorsteps that lead to the board game and the cube puzzle, and the points where the
/// player stands on coming back from them.
void AddBoothZones(SceneObject& manager, Zones& zones);

} // namespace vorrel
