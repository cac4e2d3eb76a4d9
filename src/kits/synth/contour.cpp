/*
 * Evaluates a curve through evenly spaced points over the length of a sound; Vibrato and Times
 * return altered copies, so they can be chained.
 */
#include "kits/synth/contour.h"

#include "engine/audio/audio_clip.h"
#include "engine/math/scalar.h"

namespace vorrel::synth {

Contour Contour::Vibrato(float rate, float depth) const
{
    Contour wobbling = *this;
    wobbling.vibratoRate = rate;
    wobbling.vibratoDepth = depth;
    return wobbling;
}

Contour Contour::Times(float factor) const
{
    Contour scaled = *this;
    for (float& point : scaled.points)
        point *= factor;
    return scaled;
}

float Contour::At(std::size_t sample, std::size_t count) const
{
    const std::size_t last = points.size() - 1;
    // Needs at least one point and a count above 0. With three points, sample 750 of 1000 gives
    // 1.5, halfway between the last two.
    const float place = float(sample) / float(count) * float(last);
    const std::size_t from = std::min(std::size_t(place), last);
    const float value = Lerp(points[from], points[std::min(from + 1, last)], place - float(from));
    if (vibratoDepth == 0.0f)
        return value;
    return value * (1.0f + vibratoDepth * std::sin(2.0f * pi * vibratoRate * float(sample) / sampleRate));
}

} // namespace vorrel::synth
