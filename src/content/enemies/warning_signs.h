#pragma once

#include "engine/scene/scene_object.h"

// What shows the player that an attack is coming. Each is a child of the enemy that starts inactive.
namespace vorrel {

/// An exclamation mark, with its foot at that height.
SceneObject& AddWarningMark(SceneObject& enemy, float height);

/// Chevrons on the ground ahead, where a charge will go.
SceneObject& AddWarningLane(SceneObject& enemy, float width, float length);

/// A circle on the ground, where a blow will land.
SceneObject& AddWarningRing(SceneObject& enemy, const Vec3& centre, float radius);

} // namespace vorrel
