#pragma once

#include "engine/physics/bullet/shape.h"

#include <LinearMath/btAabbUtil2.h>

namespace vorrel::physics {

/// A shape somewhere in the world. Of two that are tested against each other, the probe must be convex.
struct PlacedShape {
    const btCollisionShape& solid;
    btTransform transform;
};

struct Impact {
    btVector3 point;
    btVector3 normal; ///< Out of the target.
    btScalar distance;
};

/// `direction` has length 1. A convex target that holds the start, and the back of a triangle, are never hit.
std::optional<Impact> CastRay(const btVector3& from, const btVector3& direction, btScalar length,
                              const PlacedShape& target);
std::optional<Impact> CastShape(const PlacedShape& probe, const btVector3& direction, btScalar length,
                                const PlacedShape& target);

/// A mesh that is not convex has no inside: only its triangles count.
bool Overlap(const PlacedShape& probe, const PlacedShape& target);
btVector3 ClosestPoint(const btVector3& point, const PlacedShape& target);

std::vector<Vec3> Triangles(const PlacedShape& shape);

} // namespace vorrel::physics
