#pragma once

#include "engine/scene/scene_object.h"

namespace vorrel::city {

/// Unseen walls round the island that only the player's body and limbs meet: in the shallows off each beach, where
/// the deer wades knee-deep, and at the edge of the quay and round its pier. Nothing else is held back, and neither
/// the camera nor the neck sees them.
void AddShoreFence(SceneObject& city);

/// Metres past the level sand at which the walls stand in the water.
constexpr float wadingReach = 8.0f;

} // namespace vorrel::city
