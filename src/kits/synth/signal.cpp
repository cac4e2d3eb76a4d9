/*
 * Treats sounds as values: each operation leaves its input alone and returns a new Signal, which
 * is what lets calls be chained. Most treatments hand Changed a function of sample and index;
 * filters, tremolo and diffusion also keep state in that function and so rely on its rising order.
 * Struck and Shaped finish with Held to silence their edges, and Reverb combines Ringing, Diffused
 * and LowPass.
 */
#include "kits/synth/signal.h"

#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"

namespace vorrel::synth {
namespace {

constexpr float clickGuard = 0.002f;

/// A copy in which `change(sample, index)` has replaced each sample, in order.
template <class Change>
Signal Changed(Signal signal, Change change)
{
    for (std::size_t i = 0; i < signal.samples.size(); ++i)
        signal.samples[i] = change(signal.samples[i], i);
    return signal;
}

struct Bands {
    float low, band, high;
};

/// A state-variable filter, which stays stable however fast its cut-off moves.
Signal Filtered(const Signal& signal, const Contour& cutoff, float resonance, float Bands::*output)
{
    constexpr float highestCutoff = 0.45f * sampleRate;
    const float damping = 1.0f / resonance;
    float bandState = 0.0f;
    float lowState = 0.0f;
    return Changed(signal, [&](float input, std::size_t i) {
        // The tangent grows without bound towards half the sample rate, so the cut-off is capped
        // before it gets there.
        const float gain = std::tan(pi * std::min(cutoff.At(i, signal.samples.size()), highestCutoff) / sampleRate);
        const float band = (bandState + gain * (input - lowState)) / (1.0f + gain * (gain + damping));
        const float low = lowState + gain * band;
        // Both states move on only after band and low have been worked out from the old ones.
        bandState = 2.0f * band - bandState;
        lowState = 2.0f * low - lowState;
        // The three outputs add up to the input. Scaling the band by the damping holds its peak at
        // the input's level, whatever the resonance.
        return Bands{low, damping * band, input - damping * band - low}.*output;
    });
}

/// Echoes that come every `delay` seconds and are 60 dB down after `ringTime`, without the signal itself.
Signal Ringing(const Signal& signal, float delay, float ringTime)
{
    // After ringTime / delay passes the product is 0.001, which is -60 dB: a delay of 0.1 and a
    // ring of 0.5 give about 0.251, and five passes of that give 0.001.
    const float feedback = std::pow(0.001f, delay / ringTime);
    const std::size_t gap = SampleCount(delay);
    Signal ringing = signal.After(delay);
    ringing.samples.resize(signal.samples.size() + SampleCount(ringTime));
    // Reads samples that this loop has already finished, so each echo feeds the next; the order
    // must be rising.
    for (std::size_t i = gap; i < ringing.samples.size(); ++i)
        ringing.samples[i] += feedback * ringing.samples[i - gap];
    return ringing;
}

/// An all-pass filter: it smears single echoes into a wash.
Signal Diffused(const Signal& signal, float delay)
{
    constexpr float feedback = 0.6f;
    std::vector<float> line(SampleCount(delay));
    return Changed(signal, [&](float input, std::size_t i) {
        // The slot holds what was stored one delay ago, so the delay must span at least one
        // sample. A lone 1 comes out as -0.6 and leaves 0.64 behind, which comes out a delay
        // later.
        float& stored = line[i % line.size()];
        const float output = stored - feedback * input;
        stored = input + feedback * output;
        return output;
    });
}

} // namespace

std::size_t SampleCount(float seconds)
{
    // Rounds to the nearest sample. The time must not be negative, as the result is unsigned.
    return std::size_t(std::lround(seconds * sampleRate));
}

Signal Signal::Struck(float damping) const
{
    return Changed(*this,
                   [&](float sample, std::size_t i) {
                       const float progress = float(i) / float(samples.size());
                       // The exponential alone would not reach 0; the second factor does at the
                       // end. Halfway, with a damping of 4, the level is 0.135 * 0.75, about 0.1.
                       return sample * std::exp(-damping * progress) * (1.0f - progress * progress);
                   })
        .Held(clickGuard, clickGuard);
}

Signal Signal::Held(float rise, float fall) const
{
    return Changed(*this, [&](float sample, std::size_t i) {
        const float elapsed = float(i) / sampleRate;
        // It is 0 for the last sample, as elapsed is for the first. If rise and fall overlap in a
        // short signal, their factors multiply and full level is not reached.
        const float left = float(samples.size() - 1 - i) / sampleRate;
        return sample * SmoothStep(0.0f, rise, elapsed) * SmoothStep(0.0f, fall, left);
    });
}

Signal Signal::Shaped(const Contour& level) const
{
    return Changed(*this, [&](float sample, std::size_t i) { return sample * level.At(i, samples.size()); })
        .Held(clickGuard, 4.0f * clickGuard);
}

Signal Signal::LowPass(const Contour& cutoff, float resonance) const
{
    return Filtered(*this, cutoff, resonance, &Bands::low);
}

Signal Signal::HighPass(const Contour& cutoff, float resonance) const
{
    return Filtered(*this, cutoff, resonance, &Bands::high);
}

Signal Signal::BandPass(const Contour& centre, float resonance) const
{
    return Filtered(*this, centre, resonance, &Bands::band);
}

Signal Signal::Driven(float amount) const
{
    // The divisor keeps full scale at full scale while quiet parts rise: with an amount of 5, 0.2
    // becomes about 0.76. The amount must not be 0.
    return Changed(*this, [&](float sample, std::size_t) { return std::tanh(sample * amount) / std::tanh(amount); });
}

Signal Signal::Tremolo(const Contour& rate, float depth) const
{
    float phase = 0.0f;
    return Changed(*this, [&](float sample, std::size_t i) {
        // Summing the steps keeps the wobble continuous while the rate moves. The level is full at
        // phase 0 and lowest, 1 - depth, at 0.5.
        phase = Repeat(phase + rate.At(i, samples.size()) / sampleRate, 1.0f);
        return sample * (1.0f - depth * (0.5f - 0.5f * std::cos(2.0f * pi * phase)));
    });
}

Signal Signal::After(float seconds) const
{
    Signal late = *this;
    late.samples.insert(late.samples.begin(), SampleCount(seconds), 0.0f);
    return late;
}

Signal Signal::Repeated(int count, float interval, float fade) const
{
    // Each level of the recursion delays and fades all the later ones once more: a count of 3 and
    // a fade of 0.5 give 1, 0.5 and 0.25. A count below 1 still sounds once.
    return count <= 1 ? *this : *this + Repeated(count - 1, interval, fade).After(interval) * fade;
}

Signal Signal::Reverb(float seconds, float wetness) const
{
    constexpr std::array wallDelays{0.0293f, 0.0359f, 0.0411f, 0.0467f}; // No two share a period.
    constexpr float wallCutoff = 4500.0f;
    Signal room;
    for (float delay : wallDelays)
        room = room + Ringing(*this, delay, seconds);
    // The untreated sound stays at full level. Dividing by the number of delays averages them, so
    // wetness does not depend on how many there are.
    return *this + Diffused(Diffused(room, 0.0051f), 0.0017f).LowPass(wallCutoff) * (wetness / wallDelays.size());
}

Signal operator+(Signal a, const Signal& b)
{
    a.samples.resize(std::max(a.samples.size(), b.samples.size()));
    for (std::size_t i = 0; i < b.samples.size(); ++i)
        a.samples[i] += b.samples[i];
    return a;
}

Signal operator*(Signal signal, float gain)
{
    return Changed(std::move(signal), [&](float sample, std::size_t) { return sample * gain; });
}

} // namespace vorrel::synth
