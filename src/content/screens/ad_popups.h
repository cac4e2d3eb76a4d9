#pragma once

#include "engine/scene/scene.h"

namespace vorrel {

/// The manager of rewarded videos, with the chest's question and the notice of a failed video.
void AddAdPopups(Scene& scene);

} // namespace vorrel
