#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vorrel {

constexpr float pi = std::numbers::pi_v<float>;

constexpr float Radians(float degrees)
{
    return degrees * (pi / 180.0f);
}

constexpr float Degrees(float radians)
{
    return radians * (180.0f / pi);
}

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// Blends numbers, vectors or colours; `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where the value lies between the two ends, in 0..1; 0 when the ends are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// Like InverseLerp, but it starts and ends gently.
constexpr float SmoothStep(float from, float to, float value)
{
    const float t = InverseLerp(from, to, value);
    return t * t * (3.0f - 2.0f * t);
}

constexpr float MoveTowards(float from, float to, float maxStep)
{
    return from + std::clamp(to - from, -maxStep, maxStep);
}

/// Wraps into 0..length, also from below.
inline float Repeat(float value, float length)
{
    return std::clamp(value - std::floor(value / length) * length, 0.0f, length);
}

/// The shortest turn between two angles in degrees, in -180..180.
inline float DeltaAngle(float from, float to)
{
    const float turn = Repeat(to - from, 360.0f);
    return turn > 180.0f ? turn - 360.0f : turn;
}

/// The Lerp factor that closes a gap at `rate` per second, whatever the frame rate.
inline float Damping(float rate, float seconds)
{
    return 1.0f - std::exp(-rate * seconds);
}

} // namespace vorrel
