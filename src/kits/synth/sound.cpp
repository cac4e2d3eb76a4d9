#include "kits/synth/sound.h"

namespace vorrel::synth {
namespace {

constexpr std::array loudnessLevels{0.05f, 0.11f, 0.18f, 0.26f}; // Root mean square, by Loudness.
constexpr float highestPeak = 0.9f;
constexpr float lowestAudible = 30.0f;

/// Roughly as the ear judges it: over a tenth of a second, and making little of the deep bass.
float LoudestMoment(const Signal& signal)
{
    const std::vector<float> heard = signal.HighPass(110.0f, 0.5f).samples;
    const std::size_t window = SampleCount(0.1f);
    double energy = 0.0;
    double most = 0.0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i] - (i >= window ? heard[i - window] * heard[i - window] : 0.0f);
        most = std::max(most, energy);
    }
    return float(std::sqrt(most / double(window)));
}

/// Peaks are rounded off, so that a sharp sound can be as loud as a smooth one.
std::vector<float> Levelled(const Signal& signal, Loudness loudness)
{
    const float gain = loudnessLevels[std::size_t(loudness)] / std::max(LoudestMoment(signal), 1e-6f);
    std::vector<float> samples = signal.samples;
    for (float& sample : samples)
        sample = highestPeak * std::tanh(sample * gain / highestPeak);
    return samples;
}

} // namespace

AudioClipPtr MakeSound(std::string name, float seconds, Loudness loudness, Recipe recipe)
{
    const AudioClip::Renderer render = [=] {
        Signal signal = recipe();
        signal.samples.resize(SampleCount(seconds));
        return Levelled(signal.HighPass(lowestAudible).Held(0.001f, 0.1f * seconds), loudness);
    };
    return std::make_shared<AudioClip>(std::move(name), seconds, render);
}

AudioClipPtr MakeLoop(std::string name, float seconds, Loudness loudness, Recipe recipe)
{
    const AudioClip::Renderer render = [=] {
        const Signal whole = recipe();
        Signal round{std::vector<float>(SampleCount(seconds))};
        for (std::size_t i = 0; i < whole.samples.size(); ++i)
            round.samples[i % round.samples.size()] += whole.samples[i];
        return Levelled(round, loudness);
    };
    return std::make_shared<AudioClip>(std::move(name), seconds, render);
}

} // namespace vorrel::synth
