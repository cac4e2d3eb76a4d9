#pragma once

#include "engine/math/scalar.h"

// The shapes in time that movements are made of. Times are parts of a clip, 0..1.
namespace vorrel {

/// Swings between -1 and 1, `cycles` times in a clip, with a crest at `crest`.
inline float Wave(float time, float cycles = 1.0f, float crest = 0.0f)
{
    return std::cos(2.0f * pi * cycles * (time - crest));
}

/// Rises from 0 to 1 between the first two times, stays, and falls again between the last two.
constexpr float Plateau(float time, float start, float risen, float falling, float end)
{
    return SmoothStep(start, risen, time) - SmoothStep(falling, end, time);
}

constexpr float Pulse(float time, float start, float peak, float end)
{
    return Plateau(time, start, peak, peak, end);
}

} // namespace vorrel
