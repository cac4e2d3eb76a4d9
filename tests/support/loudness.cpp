/*
 * Measures how loud samples are, and makes a tone to measure. Peak and Rms can take what Listen
 * returns; Rms needs at least one sample, since it divides by their number.
 */
#include "support/loudness.h"

#include "engine/audio/audio_output.h"

namespace vorrel {

float Peak(std::span<const float> samples)
{
    float peak = 0.0f;
    for (float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

float Rms(std::span<const float> samples)
{
    double sum = 0.0;
    for (float sample : samples)
        sum += sample * sample;
    return float(std::sqrt(sum / double(samples.size())));
}

std::vector<float> Listen(TestWorld& world, float seconds)
{
    // What the first frames mix is taken and dropped, so the result holds only the seconds asked
    // for.
    world.RunFrames(3);
    Audio().TakeMixedSamples();
    world.RunFor(seconds);
    return Audio().TakeMixedSamples();
}

AudioClipPtr TestTone(float seconds)
{
    return std::make_shared<AudioClip>(
        "Tone", seconds, AudioClip::Renderer([seconds] {
            std::vector<float> samples(std::size_t(seconds * sampleRate));
            for (std::size_t i = 0; i < samples.size(); ++i)
                samples[i] = 0.5f * float(std::sin(2.0 * std::numbers::pi * 440.0 * double(i) / sampleRate));
            return samples;
        }));
}

} // namespace vorrel
