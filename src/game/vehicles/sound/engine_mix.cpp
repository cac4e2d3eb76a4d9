/*
 * Turns a speed into pitches and volumes by multiplying two crossfades: low against high by the
 * revs, and accelerating against coasting by the share of full speed.
 */
#include "game/vehicles/sound/engine_mix.h"

#include "engine/math/scalar.h"

#include <algorithm>
#include <cmath>

namespace vorrel {
namespace {

constexpr float highRevsFrom = 0.2f;
constexpr float highRevsTo = 0.8f;

float Eased(float share)
{
    // Halfway through a fade both sides are at 0.75, so they overlap more than a straight fade
    // would.
    return 1.0f - (1.0f - share) * (1.0f - share);
}

} // namespace

EngineMix MixEngine(float speed, float fullSpeed, const EngineTuning& tuning)
{
    EngineMix mix;
    const float share = fullSpeed > 0.0f ? std::abs(speed) / fullSpeed : 0.0f; // Reversing sounds as going.
    mix.revs = share * tuning.lowPitchMax * tuning.test;
    mix.accel = std::clamp(std::abs(share), 0.0f, 1.0f);

    // With the default tuning, a tenth of full speed gives revs 0.1 × 6 = 0.6 and pitch 6 × 0.6 +
    // 0.4 × 1 = 4; from a sixth of full speed it stays at 6.
    const float pitch = std::min(tuning.lowPitchMax, ULerp(tuning.lowPitchMin, tuning.lowPitchMax, mix.revs));
    mix.lowPitch = pitch * tuning.pitchMultiplier;
    mix.highPitch = pitch * tuning.highPitchMultiplier * tuning.pitchMultiplier;

    const float high = Eased(InverseLerp(highRevsFrom, highRevsTo, mix.revs));
    const float low = Eased(1.0f - InverseLerp(highRevsFrom, highRevsTo, mix.revs));
    const float acc = Eased(mix.accel);
    const float dec = Eased(1.0f - mix.accel);
    mix.lowAccel = low * acc;
    mix.lowDecel = low * dec;
    mix.highAccel = high * acc;
    mix.highDecel = high * dec;
    return mix;
}

} // namespace vorrel
