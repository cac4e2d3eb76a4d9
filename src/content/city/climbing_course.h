#pragma once

#include "content/city/layout.h"
#include "engine/scene/scene_object.h"

namespace vorrel::city {

/// Before the stepped tower: a ladder, ledges with and without a wall, an inner corner, a covered ledge to hop up from,
/// and low blocks to step and pull onto, which lead from the street to a roof.
void PutClimbingCourse(Layout& layout);

/// The ledge that rides up and down the stepped tower's blank wall.
void AddMovingLedge(SceneObject& towers);

/// Where a climb from the street starts: before the ladder, facing it.
constexpr Place climbingStart = OnBlock(44.0f, 35.9f);

} // namespace vorrel::city
