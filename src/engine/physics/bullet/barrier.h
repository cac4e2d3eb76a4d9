#pragma once

#include "engine/physics/bullet/body_state.h"
#include "engine/physics/bullet/collider_tree.h"

namespace vorrel::physics {

// A body passes through a wall when its middle does. These follow the middle of its largest collider with a ray, which
// is far cheaper than sweeping its shape and, unlike Bullet's own sweep, serves bodies of several colliders too.

/// Something that a body has gone too far into, or through.
struct Barrier {
    btVector3 normal;
    btVector3 overshoot; ///< Along its path, from where it would have been touching.
    btVector3 wayOut;    ///< The shortest way back to touching.
    bool wasTouching;    ///< Already where the path began.
};

btVector3 MiddleOf(const BodyState& body, const btTransform& transform);

/// The first thing in the way from a point to where the body is.
std::optional<Barrier> FindBarrier(const BodyState& body, const btVector3& from, ColliderTree& colliders);

/// The same for the path of the last solve, if that was long enough for contacts to miss something.
std::optional<Barrier> FindSkippedBarrier(const BodyState& body, ColliderTree& colliders);

/// Takes the body back to the barrier, where the next step finds the contact.
void StopAt(BodyState& body, const Barrier& barrier);

/// The same for the skipped barrier, if any.
void StopAtBarrier(BodyState& body, ColliderTree& colliders);

} // namespace vorrel::physics
