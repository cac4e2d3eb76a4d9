/*
 * Makes a voice in two stages: a buzz with some breath noise is the source, and three band-pass
 * filters that follow the vowels shape it. Glide turns one resonance of each vowel into a contour,
 * so the mouth moves evenly through them over the call.
 */
#include "kits/synth/throat.h"

#include "kits/synth/oscillators.h"

namespace vorrel::synth {
namespace {

constexpr float mouthResonance = 5.0f;

Contour Glide(std::initializer_list<Vowel> vowels, float Vowel::*resonance)
{
    std::vector<float> points;
    for (const Vowel& vowel : vowels)
        points.push_back(vowel.*resonance);
    return Contour(std::move(points));
}

} // namespace

Signal Throat::Cry(float seconds, const Contour& pitch, std::initializer_list<Vowel> vowels) const
{
    // A growl is the folds beating at a fraction of their own pitch.
    const Signal folds = Saw(seconds, pitch).Tremolo(pitch.Times(0.31f), growl) + Noise(seconds) * breath;
    const auto formant = [&](float Vowel::*resonance) {
        // A larger body lowers the resonances: size 0.5 moves 740 Hz up to 1480.
        return folds.BandPass(Glide(vowels, resonance).Times(1.0f / size), mouthResonance);
    };
    const Signal chest = folds.LowPass(pitch.Times(1.2f)) * 0.2f;
    const Signal mouth = formant(&Vowel::first) + formant(&Vowel::second) * 0.9f + formant(&Vowel::third) * 0.5f;
    // The envelope comes after the distortion, which would otherwise flatten the fades. The rise
    // is a tenth of the call, but at most 0.04 s, reached at 0.4 s.
    return (chest + mouth).Driven(1.0f + 3.0f * growl).Held(std::min(0.1f * seconds, 0.04f), 0.35f * seconds);
}

} // namespace vorrel::synth
