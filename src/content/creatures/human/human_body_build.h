#pragma once

#include "content/creatures/rig/sculptor.h"

namespace vorrel {

/// The human's trunk from the seat to the neck, `grow` times its bare size: the skin, or a shirt over it.
void HumanTorso(Sculptor& model, bool isFemale, const Paint& paint, float grow, bool closesBelow);

/// A foot at the ankle, `size` metres across, high and long; a shoe is a larger one.
void HumanFoot(Sculptor& model, const Vec3& ankle, const Paint& paint, const Vec3& size);

/// A sculptor on the human's bones.
Sculptor HumanSculptor();

} // namespace vorrel
