#pragma once

#include "engine/render/mesh.h"

/// The walking lab's own pieces: its floor, its blast wall and launch pad, and the homing missile.
namespace vorrel::models {

/// A homing missile 1.6 m long along +Z: a painted body, a glowing seeker nose and four fins.
MeshPtr HomingMissile();

/// A square of faceted tiles `side` metres across, its top at height 0, with lane marks every `lane` metres.
MeshPtr LabFloor(float side, float lane);

/// A concrete blast wall with hazard stripes, `size` across.
MeshPtr BlastWall(const Vec3& size);

/// The low ring that a missile is placed on.
MeshPtr LaunchPad();

} // namespace vorrel::models
