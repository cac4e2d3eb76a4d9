#pragma once

#include "engine/math/rotation.h"

namespace vorrel {

/// Where the middle joint of a limb of two bones must be for its end to reach `goal`. The joint bends out towards the
/// direction `bend`. A goal out of reach gives a straight limb that points at it.
Vec3 MiddleJoint(const Vec3& root, const Vec3& goal, float upperLength, float lowerLength, const Vec3& bend);

/// Turns, in the same frame as the points, that take a limb from where it is to its goal.
struct LimbTurns {
    Quat upper;
    Quat lower; ///< The whole turn of the lower bone, with the upper's in it.
};

LimbTurns SolveTwoBones(const Vec3& root, const Vec3& middle, const Vec3& end, const Vec3& goal, const Vec3& bend);

} // namespace vorrel
