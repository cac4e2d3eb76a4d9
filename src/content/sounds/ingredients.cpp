/*
 * Builds the shared layers from oscillators and filtered noise, each returned as a Signal for
 * callers to scale, add and delay. Most take one pitch or brightness and derive their partials and
 * filter bands from it, so one number moves the whole layer. Some are made of others: Smack is the
 * front of Knock, Clang and Blast, and Blast also holds a Thump, so a change to either is heard in
 * those too.
 */
#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

Signal Thump(float seconds, float pitch)
{
    // The pitch falls to 0.3 of where it starts: 170 Hz ends at 51 Hz.
    return Sine(seconds, {pitch, 0.55f * pitch, 0.4f * pitch, 0.33f * pitch, 0.3f * pitch}).Struck().Driven(1.8f);
}

Signal Knock(float pitch)
{
    // The length is fixed at 0.08 s whatever the pitch, so a caller has to leave that much room
    // after its delay.
    return Sine(0.08f, {pitch, 0.88f * pitch}).Struck(5) + Sine(0.04f, 2.4f * pitch).Struck(5) * 0.4f +
           Smack(0.02f, 3.0f * pitch) * 0.4f;
}

Signal Smack(float seconds, float brightness)
{
    return Noise(seconds).BandPass({brightness, 0.5f * brightness}, 0.9f).Struck(5) * 3.0f;
}

Signal Whoosh(float seconds, const Contour& brightness)
{
    return Noise(seconds).BandPass(brightness, 2.5f).LowPass(brightness.Times(3)).Held(0.4f * seconds, 0.6f * seconds) *
           4.0f;
}

Signal Clang(float seconds, float pitch)
{
    // Partials at no whole ratio; the higher ones die first.
    Signal clang = Smack(0.03f, 6.0f * pitch) * 0.4f;
    // Length and gain both shrink with the root of the ratio. For Clang(0.6, 180) the last partial
    // is 977 Hz, lasts 0.26 s and has a gain of 0.19.
    for (float ratio : {1.0f, 1.59f, 2.14f, 2.92f, 4.07f, 5.43f})
        clang = clang + Sine(seconds / std::sqrt(ratio), pitch * ratio).Struck(5) * (0.45f / std::sqrt(ratio));
    return clang;
}

Signal Rubble(float seconds, float brightness)
{
    const Signal grains = Crackle(seconds, {110, 60, 25, 8});
    return (grains.BandPass(brightness, 1.5f) * 2.0f + grains.BandPass(0.3f * brightness, 4) * 4.0f).Struck(1.5f);
}

Signal Blast(float seconds)
{
    // One second gives 1, four seconds 0.5, so the thump starts at 130 or 65 Hz. The length must
    // be above zero.
    const float depth = 1.0f / std::sqrt(seconds);
    const Signal roar = Noise(seconds).LowPass(Contour{4000, 1100, 600, 350, 220, 150}.Times(depth)) * 4.0f;
    return (roar.Struck(3) + Thump(0.6f * seconds, 130 * depth)).Driven(1.6f) + Smack(0.06f, 2500) * 0.4f;
}

Signal Buzz(float seconds, const Contour& pitch)
{
    // The second saw runs 2% sharp, so the two beat against each other: 2.2 times a second at 110
    // Hz.
    return (Saw(seconds, pitch) + Saw(seconds, pitch.Times(1.02f))).LowPass(pitch.Times(9), 2) * 0.5f;
}

Signal Chime(float seconds, float pitch)
{
    return Sine(seconds, pitch).Struck() + Sine(0.5f * seconds, 2 * pitch).Struck() * 0.25f +
           Sine(0.15f * seconds, 4 * pitch).Struck() * 0.25f;
}

Signal Bleep(float seconds, float pitch)
{
    return Square(seconds, pitch).LowPass(4 * pitch).Struck(1.5f) * 0.7f;
}

Signal Horn(float seconds, float pitch)
{
    return Saw(seconds, Contour(pitch).Vibrato(6, 0.008f))
        .LowPass(Contour{3, 6, 4, 2.5f}.Times(pitch), 1.5f)
        .Held(0.02f, 0.4f * seconds);
}

Signal Tune(Signal (*instrument)(float, float), std::initializer_list<int> notes, float step, float seconds)
{
    constexpr float middleC = 261.63f;
    // Notes are summed, so they may overlap, and a step of 0 stacks them into a chord. The last
    // one ends at (count - 1) * step + seconds, which the clip must have room for. Note 12 doubles
    // middle C to 523.26 Hz.
    Signal tune;
    float start = 0.0f;
    for (int note : notes) {
        tune = tune + instrument(seconds, middleC * std::exp2(float(note) / 12.0f)).After(start);
        start += step;
    }
    return tune;
}

} // namespace vorrel::sounds
