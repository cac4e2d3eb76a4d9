/*
 * Builds each waveform sample by sample into a new Signal. The pitched ones go through
 * Oscillation, which moves one Phase on by the contour's pitch and then asks a small wave function
 * for the sample; Noise and Crackle draw from a random source instead. Samples must be made in
 * order, because the phase, the random source and the crackle's level carry over from one to the
 * next.
 */
#include "kits/synth/oscillators.h"

#include "engine/audio/audio_clip.h"
#include "engine/math/random_source.h"

namespace vorrel::synth {
namespace {

/// Calls `next(index, count)` for each sample in turn.
template <class Next>
Signal Generated(float seconds, Next next)
{
    Signal signal{std::vector<float>(SampleCount(seconds))};
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] = next(i, signal.samples.size());
    return signal;
}

/// Counts the cycles of a moving pitch.
struct Phase {
    // Not wrapped at 1, so that Angle stays continuous for a ratio that is not whole; a double
    // keeps the fraction fine as the count grows.
    double cycles = 0.0;
    float step = 0.0f;

    void Advance(float pitch)
    {
        step = pitch / sampleRate;
        cycles += step;
    }

    float Angle(float ratio = 1.0f) const { return 2.0f * pi * float(std::fmod(cycles * ratio, 1.0)); }

    /// The drop is rounded over two samples; a sharp one would fold false tones down into hearing.
    float Ramp(float shift = 0.0f) const
    {
        const float place = float(std::fmod(cycles + shift, 1.0));
        // With a step of 0.1, a place of 0.05 gives -0.9 + 0.25 = -0.65 and 0.95 gives 0.9 - 0.25
        // = 0.65, so the two sides meet at 0. Advance must have run first, with a pitch above 0,
        // because of the division.
        const float after = std::max(1.0f - place / step, 0.0f);
        const float before = std::max(1.0f - (1.0f - place) / step, 0.0f);
        return 2.0f * place - 1.0f + after * after - before * before;
    }
};

template <class Wave>
Signal Oscillation(float seconds, const Contour& pitch, Wave wave)
{
    Phase phase;
    return Generated(seconds, [&](std::size_t i, std::size_t count) {
        phase.Advance(pitch.At(i, count));
        return wave(phase, i, count);
    });
}

} // namespace

Signal Sine(float seconds, const Contour& pitch)
{
    return Oscillation(seconds, pitch, [](const Phase& phase, auto...) { return std::sin(phase.Angle()); });
}

Signal Saw(float seconds, const Contour& pitch)
{
    return Oscillation(seconds, pitch, [](const Phase& phase, auto...) { return phase.Ramp(); });
}

Signal Square(float seconds, const Contour& pitch)
{
    // Ramps half a cycle apart differ by a constant: -0.5 - 0.5 = -1 at place 0.25, and 0.5 + 0.5
    // = 1 at 0.75.
    return Oscillation(seconds, pitch, [](const Phase& phase, auto...) { return phase.Ramp() - phase.Ramp(0.5f); });
}

Signal Modulated(float seconds, const Contour& pitch, float ratio, const Contour& depth)
{
    return Oscillation(seconds, pitch, [&](const Phase& phase, std::size_t i, std::size_t count) {
        return std::sin(phase.Angle() + depth.At(i, count) * std::sin(phase.Angle(ratio)));
    });
}

Signal Noise(float seconds)
{
    RandomSource random(SampleCount(seconds));
    return Generated(seconds, [&](auto...) { return random.Range(-1.0f, 1.0f); });
}

Signal Crackle(float seconds, const Contour& rate)
{
    constexpr float tickDecay = 0.992f; // For each sample: a tick lasts about 10 ms.
    RandomSource random(SampleCount(seconds));
    float level = 0.0f;
    return Generated(seconds, [&](std::size_t i, std::size_t count) {
        // A new tick replaces what is left of the last one, so close ticks do not pile up.
        level = random.Chance(rate.At(i, count) / sampleRate) ? random.Range(0.4f, 2.0f) : level * tickDecay;
        return level * random.Range(-1.0f, 1.0f);
    });
}

} // namespace vorrel::synth
