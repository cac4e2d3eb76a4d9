#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace vorrel::synth {

/// A pitch, cut-off or level that moves while a sound lasts: one number, or `{800, 200, 300}` for a sweep through
/// values that are spread evenly over the sound.
class Contour {
public:
    Contour(float value) : points{value} {}
    Contour(std::initializer_list<float> values) : points(values) {}
    explicit Contour(std::vector<float> values) : points(std::move(values)) {}

    /// Adds a wobble of `rate` a second; `depth` is its share of the value.
    Contour Vibrato(float rate, float depth) const;

    /// Every value multiplied, to transpose a pitch.
    Contour Times(float factor) const;

    /// The value at one sample of a sound that has `count` of them.
    float At(std::size_t sample, std::size_t count) const;

private:
    std::vector<float> points;
    float vibratoRate = 0.0f;
    float vibratoDepth = 0.0f;
};

} // namespace vorrel::synth
