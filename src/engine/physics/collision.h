#pragma once

#include "engine/physics/collider.h"

namespace vorrel {

/// Two solid colliders touching, as one side sees it.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;
    Vec3 normal;           ///< Away from the other collider.
    Vec3 relativeVelocity; ///< The other's minus this side's, before the step.
    Vec3 impulse;          ///< What the step applied to this side, in newton-seconds.
};

} // namespace vorrel
