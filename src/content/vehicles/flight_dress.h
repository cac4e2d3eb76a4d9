#pragma once

#include "engine/scene/scene_object.h"

#include <span>

namespace vorrel {

struct VehicleKind;

/// The future's look for a car that flies on its wheels, which lie flat once it is up: each tyre shows a glowing fan,
/// and the car glows magenta underneath, so that it reads as a flying car from the street far below. `tyres` are the
/// wheels' objects, in the order of the kind's wheels.
void DressForFlight(SceneObject& vehicle, const VehicleKind& kind, std::span<SceneObject* const> tyres);

} // namespace vorrel
