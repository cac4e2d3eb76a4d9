/*
 * Finds points along a ray, whose direction may have any length; with a zero direction, At stays
 * at the origin.
 */
#pragma once

#include "engine/math/vector.h"

namespace vorrel {

struct Ray {
    Vec3 origin;
    Vec3 direction = axis::forward;

    Vec3 At(float distance) const { return origin + Normalized(direction) * distance; }
};

} // namespace vorrel
