#pragma once

#include "engine/scene/scene.h"

namespace vorrel::city {

/// The playground's pushing and spinning toys: the duck in the paddling pool, the top, the roller, the rocket, the
/// milk pusher, the ball spawner and its follower, and the booster robot.
void AddParkPhysicsToys(Scene& scene);

} // namespace vorrel::city
