#pragma once

#include "engine/math/rotation.h"

#include <cstdint>
#include <iterator>

namespace vorrel {

/// A seeded stream of random numbers that is the same on every machine.
/// Rules draw from the world's one stream, `Random()`. Models and sounds, which are built once and shared between
/// worlds, make a stream of their own.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    /// From 0 up to, but not including, 1.
    float Value();
    float Range(float min, float max);

    /// Never `max`; `min` when the range is empty.
    int Range(int min, int max);

    bool Chance(float probability) { return Value() < probability; }
    Vec3 OnUnitSphere();
    Vec3 InsideUnitSphere();
    Vec2 InsideUnitCircle();
    Quat Rotation();

    /// One element of a list that is not empty.
    template <class List>
    auto& Pick(List& list)
    {
        return list[Range(0, int(std::size(list)))];
    }

private:
    std::uint32_t NextBits();

    std::uint64_t state;
};

} // namespace vorrel
