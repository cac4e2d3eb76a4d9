/*
 * Builds, compares and blends rotations on top of glm, taking and giving angles in degrees.
 * Directions are normalized on the way in, and one too short to have a direction leads to a
 * fallback rather than a division by zero. Inverse, Angle and Compose count on unit quaternions.
 */
#include "engine/math/rotation.h"

namespace vorrel {
namespace {

float WrappedDegrees(float radians)
{
    const float degrees = Degrees(radians);
    constexpr float roundingNoise = 1e-4f; // Would otherwise read back as 360.
    // An angle of -90 reads as 270, while -0.00001 reads as 0.
    return degrees < -roundingNoise ? degrees + 360.0f : std::max(degrees, 0.0f);
}

Vec3 AnyPerpendicular(const Vec3& unit)
{
    // Near the Z axis the cross product with forward would vanish, so up takes its place.
    return Normalized(Cross(unit, std::abs(unit.z) < 0.9f ? axis::forward : axis::up));
}

} // namespace

Quat Euler(const Vec3& degrees)
{
    return Yaw(degrees.y) * glm::angleAxis(Radians(degrees.x), axis::right) *
           glm::angleAxis(Radians(degrees.z), axis::forward);
}

Quat Euler(float x, float y, float z)
{
    return Euler(Vec3(x, y, z));
}

Vec3 ToEuler(const Quat& rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    const float level = std::hypot(m[2].x, m[2].z);
    // The third column is where forward points. Its y is negated because a positive X tips the
    // nose down.
    const float x = std::atan2(-m[2].y, level);
    if (level < 1e-4f) // Straight up or down: yaw and roll are one turn, given to the yaw.
        return {WrappedDegrees(x), WrappedDegrees(std::atan2(-m[0].z, m[0].x)), 0.0f};
    return {WrappedDegrees(x), WrappedDegrees(std::atan2(m[2].x, m[2].z)), WrappedDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat Yaw(float degrees)
{
    return glm::angleAxis(Radians(degrees), axis::up);
}

Quat AngleAxis(float degrees, const Vec3& around)
{
    const Vec3 unit = Normalized(around);
    return unit == Vec3() ? Quat() : glm::angleAxis(Radians(degrees), unit);
}

Quat LookRotation(const Vec3& forward, const Vec3& up)
{
    const Vec3 z = Normalized(forward);
    if (z == Vec3())
        return {};
    const Vec3 x = Normalized(Cross(up, z));
    // Looking along `up`, or with a zero `up`, there is no sideways axis to build on, so the
    // shortest turn has to do.
    if (x == Vec3())
        return FromToRotation(axis::forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(const Vec3& from, const Vec3& to)
{
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = Dot(a, b);
    // For opposite directions the cross product vanishes and gives no axis; any perpendicular one
    // makes the half turn.
    if (cosine < -0.999999f)
        return AngleAxis(180.0f, AnyPerpendicular(a));
    // Normalizing halves the angle: for 90 degrees, 1 and a unit axis become 0.707 and 0.707 of
    // that axis, which is a quaternion of 90 degrees.
    return glm::normalize(Quat(1.0f + cosine, Cross(a, b)));
}

Quat Inverse(const Quat& rotation)
{
    return glm::conjugate(rotation);
}

Quat Slerp(const Quat& from, const Quat& to, float t)
{
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Quat RotateTowards(const Quat& from, const Quat& to, float maxDegrees)
{
    const float angle = Angle(from, to);
    // The first case also keeps equal rotations from dividing by zero. With 90 degrees to go and a
    // step of 30, Slerp gets a third.
    return angle <= maxDegrees ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(const Quat& a, const Quat& b)
{
    const Quat turn = Inverse(a) * b;
    // A quaternion and its negative are the same rotation; taking the absolute w measures the
    // short way.
    return Degrees(2.0f * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)));
}

Mat4 Compose(const Vec3& position, const Quat& rotation, const Vec3& scale)
{
    const glm::mat3 turn = glm::mat3_cast(rotation);
    return {Vec4(turn[0] * scale.x, 0), Vec4(turn[1] * scale.y, 0), Vec4(turn[2] * scale.z, 0), Vec4(position, 1)};
}

} // namespace vorrel
