#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// The school's games: the other team warping onto the ball pitch, the bomb ball beside it and the chair game, each
/// started when the player first comes by.
void AddSchoolGames(Scene& scene);

} // namespace vorrel
