#pragma once

#include "engine/physics/queries.h"

namespace vorrel {

/// Ray casts that pass through triggers and leave a debug line: green for a miss, blue up to a hit.
class PhysicsExtentsion {
public:
    static bool RaycastAndDraw(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask layerMask,
                               Triggers triggers = Triggers::Ignore);
    static bool RaycastAndDraw(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                               LayerMask layerMask);
};

} // namespace vorrel
