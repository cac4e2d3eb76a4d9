#pragma once

#include "engine/physics/collider.h"

namespace vorrel {

/// Stands the capsule's object upright near `middle`, so that the capsule, which lies along its Z, is clear of
/// everything solid and its legs are above the ground. It never ends up beyond a wall from `middle`, and gives up
/// `heading` only where that does not fit, as across an alley. Where nothing fits, it stands at `middle` itself.
void StandUpNear(const CapsuleCollider& capsule, const Vec3& middle, float heading, LayerMask solids);

} // namespace vorrel
