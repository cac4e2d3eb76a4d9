/*
 * Draws its random values from one 64-bit counter that NextBits advances and scrambles. A seed
 * repeats its results only if the same calls come in the same order.
 */
#include "engine/math/random_source.h"

namespace vorrel {

std::uint32_t RandomSource::NextBits()
{
    // A counter, scrambled by two rounds of shifting and multiplying.
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return std::uint32_t(bits >> 32);
}

float RandomSource::Value()
{
    // A float holds 24 bits exactly, so the largest result stays below 1 instead of rounding up to
    // it.
    return float(NextBits() >> 8) / float(1 << 24);
}

float RandomSource::Range(float min, float max)
{
    return min + (max - min) * Value();
}

int RandomSource::Range(int min, int max)
{
    // An empty range draws nothing and leaves the stream where it was.
    if (max <= min)
        return min;
    // The top half of the 64-bit product is the offset: with a span of 6, bits at half their range
    // give 3.
    return int(min + std::int64_t(NextBits() * std::uint64_t(std::int64_t(max) - min) >> 32));
}

Vec3 RandomSource::OnUnitSphere()
{
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vec3 RandomSource::InsideUnitSphere()
{
    const Vec3 direction = OnUnitSphere();
    // Volume grows with the cube of the radius; without the cube root the points would crowd the
    // centre.
    return direction * std::cbrt(Value());
}

Vec2 RandomSource::InsideUnitCircle()
{
    const float angle = Range(0.0f, 2.0f * pi);
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Quat RandomSource::Rotation()
{
    const Quat aim = FromToRotation(axis::forward, OnUnitSphere());
    return aim * AngleAxis(Range(0.0f, 360.0f), axis::forward);
}

} // namespace vorrel
