#pragma once

#include "kits/synth/contour.h"

namespace vorrel::synth {

std::size_t SampleCount(float seconds);

/// A stretch of mono sound. Start from an oscillator, chain the treatments, and mix layers with `+`:
///
///     Sine(0.3f, {160, 50}).Struck() + Noise(0.1f).LowPass({4000, 300}).Struck() * 0.5f
///
/// Times are in seconds and frequencies in hertz.
struct Signal {
    std::vector<float> samples;

    // Envelopes. Each begins and ends in silence, so that a layer never clicks.

    /// Starts at once and dies away by its end; the higher the `damping`, the sooner.
    Signal Struck(float damping = 4.0f) const;
    /// Holds its level between a rise and a fall.
    Signal Held(float rise = 0.01f, float fall = 0.05f) const;
    Signal Shaped(const Contour& level) const;

    // Tone. A `resonance` above 1 makes the cut-off ring.

    Signal LowPass(const Contour& cutoff, float resonance = 0.7f) const;
    Signal HighPass(const Contour& cutoff, float resonance = 0.7f) const;
    Signal BandPass(const Contour& centre, float resonance = 2.0f) const;
    /// Soft distortion: 1 warms, 5 growls.
    Signal Driven(float amount) const;
    /// Dips the level by `depth` (0..1), `rate` times a second.
    Signal Tremolo(const Contour& rate, float depth = 1.0f) const;

    // Time. These make the signal longer.

    Signal After(float seconds) const;
    /// It sounds `count` times in all, each `fade` times as loud as the one before: a rhythm, or an echo.
    Signal Repeated(int count, float interval, float fade = 1.0f) const;
    /// Adds a room that rings for `seconds`.
    Signal Reverb(float seconds, float wetness = 0.3f) const;
};

/// As long as the longer of the two.
Signal operator+(Signal a, const Signal& b);
Signal operator*(Signal signal, float gain);

} // namespace vorrel::synth
