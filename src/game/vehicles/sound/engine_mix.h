#pragma once

namespace vorrel {

/// The four engine loops, low and high revs, each accelerating and coasting: how loud and how high each one plays at
/// a speed. Pure arithmetic, so that it can be checked on its own.
struct EngineMix {
    float revs = 0.0f;  ///< Drives the pitch and the fade from low to high revs.
    float accel = 0.0f; ///< The share of full speed, 0..1.
    float lowPitch = 1.0f;
    float highPitch = 1.0f;
    float lowAccel = 0.0f;
    float lowDecel = 0.0f;
    float highAccel = 0.0f;
    float highDecel = 0.0f;
};

struct EngineTuning {
    float test = 1.0f; ///< An extra factor on the revs.
    float pitchMultiplier = 1.0f;
    float lowPitchMin = 1.0f; ///< At a standstill.
    float lowPitchMax = 6.0f; ///< The highest pitch, and the scale of the revs.
    float highPitchMultiplier = 0.25f;
};

/// `speed` and `fullSpeed` in m/s; either way of travel sounds the same. A speed beyond full speed sounds as full speed, so that no volume leaves 0..1.
EngineMix MixEngine(float speed, float fullSpeed, const EngineTuning& tuning);

/// to × value + (1 − value) × from, unclamped.
inline float ULerp(float from, float to, float value)
{
    return to * value + (1.0f - value) * from;
}

} // namespace vorrel
