#pragma once

#include "engine/physics/bullet/conversions.h"

#include <BulletCollision/CollisionShapes/btConvexShape.h>

namespace vorrel::physics {

/// How far the edges of boxes and hulls are rounded. Shallow contacts are cheap within it.
constexpr btScalar edgeMargin = 0.01;

/// A collider's solid at its size in the world. A convex one has its middle at its origin.
struct Shape {
    std::shared_ptr<btCollisionShape> solid; ///< Null when there is nothing to collide with.
    Vec3 origin;                             ///< From the collider's centre, in its object's space.
    Quat turn;                               ///< From its object's axes.

    const btConvexShape* Convex() const
    {
        return solid->isConvex() ? static_cast<const btConvexShape*>(solid.get()) : nullptr;
    }

    /// Half of the box around it.
    btVector3 Extent() const
    {
        btVector3 low, high;
        solid->getAabb(btTransform::getIdentity(), low, high);
        return (high - low) / 2;
    }
};

} // namespace vorrel::physics
