#pragma once

#include "engine/math/scalar.h"

#include <glm/glm.hpp>

namespace vorrel {

// Space is left-handed and in metres: +X right, +Y up, +Z forward. Vectors start as zero, matrices as identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
inline constexpr Vec3 left{-1, 0, 0};
inline constexpr Vec3 down{0, -1, 0};
inline constexpr Vec3 back{0, 0, -1};
} // namespace axis

/// A vector this short has no direction, and two points this close are the same.
constexpr float negligibleLength = 1e-5f;

template <glm::length_t N>
using Vec = glm::vec<N, float>;

template <glm::length_t N>
float Dot(const Vec<N>& a, const Vec<N>& b)
{
    return glm::dot(a, b);
}

template <glm::length_t N>
float Length(const Vec<N>& v)
{
    return glm::length(v);
}

template <glm::length_t N>
float SquaredLength(const Vec<N>& v)
{
    return glm::dot(v, v);
}

template <glm::length_t N>
float Distance(const Vec<N>& a, const Vec<N>& b)
{
    return glm::length(b - a);
}

/// Zero for a vector of negligible length.
template <glm::length_t N>
Vec<N> Normalized(const Vec<N>& v)
{
    const float length = Length(v);
    return length > negligibleLength ? v / length : Vec<N>();
}

/// The game's equality of vectors; `==` is exact.
template <glm::length_t N>
bool Approximately(const Vec<N>& a, const Vec<N>& b)
{
    return SquaredLength(b - a) < negligibleLength * negligibleLength;
}

template <glm::length_t N>
Vec<N> ClampLength(const Vec<N>& v, float maxLength)
{
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

template <glm::length_t N>
Vec<N> MoveTowards(const Vec<N>& from, const Vec<N>& to, float maxStep)
{
    return from + ClampLength(to - from, maxStep);
}

inline Vec3 Cross(const Vec3& a, const Vec3& b)
{
    return glm::cross(a, b);
}

/// The vector without its height.
inline Vec3 Horizontal(const Vec3& v)
{
    return {v.x, 0.0f, v.z};
}

inline Vec3 ProjectOnPlane(const Vec3& v, const Vec3& unitNormal)
{
    return v - unitNormal * Dot(v, unitNormal);
}

/// In degrees, 0..180.
inline float Angle(const Vec3& a, const Vec3& b)
{
    return Degrees(std::atan2(Length(Cross(a, b)), Dot(a, b)));
}

/// In degrees, positive when the turn from `a` to `b` is clockwise seen from the tip of `around`.
inline float SignedAngle(const Vec3& a, const Vec3& b, const Vec3& around)
{
    return Dot(Cross(a, b), around) < 0.0f ? -Angle(a, b) : Angle(a, b);
}

/// The compass angle of a direction in degrees: 0 along +Z, 90 along +X.
inline float Heading(const Vec3& direction)
{
    return Degrees(std::atan2(direction.x, direction.z));
}

inline bool IsFinite(const Vec3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

} // namespace vorrel
