#pragma once

#include "engine/physics/collider.h"

namespace vorrel {

/// Where to put the feet of a body that is to stand up at `middle`, so that its capsule, which lies along its Z, is
/// clear of everything solid and its legs are above the ground. The place is never beyond a wall from `middle`. Where
/// nothing nearby fits, it is the place at `middle` itself.
Vec3 FindStandingRoom(const CapsuleCollider& capsule, const Vec3& middle, const Quat& facing, LayerMask solids);

} // namespace vorrel
