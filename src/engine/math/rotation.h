#pragma once

#include "engine/math/vector.h"

#include <glm/gtc/quaternion.hpp>

namespace vorrel {

/// Starts as no rotation. `a * b` turns by `b` first; `rotation * vector` turns the vector.
using Quat = glm::quat;

/// Turns about Z, then X, then Y, in degrees. A positive X tips the nose down, a positive Y turns it to the right.
Quat Euler(const Vec3& degrees);
Quat Euler(float x, float y, float z);

/// The inverse of Euler, each angle in 0..360.
Vec3 ToEuler(const Quat& rotation);

/// A turn about the vertical.
Quat Yaw(float degrees);

Quat AngleAxis(float degrees, const Vec3& around);

/// Points +Z along `forward`, with +Y as near to `up` as it can be. No rotation for a zero `forward`.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::up);

/// The shortest turn from one direction to another.
Quat FromToRotation(const Vec3& from, const Vec3& to);

Quat Inverse(const Quat& rotation);

/// Takes the short way; `t` is clamped to 0..1.
Quat Slerp(const Quat& from, const Quat& to, float t);

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees);

/// In degrees, 0..180.
float Angle(const Quat& a, const Quat& b);

/// Scales, then turns, then moves.
Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale = Vec3(1.0f));

} // namespace vorrel
