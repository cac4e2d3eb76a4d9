/*
 * Makes a whistle and two sirens, each clip built on the first call and then shared. WhistleBlow
 * and Wail give the timbre, while the public functions set pitch and timing.
 */
#include "content/sounds/police_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {
namespace {

Signal WhistleBlow(float seconds)
{
    const Contour pitch = Contour{2350, 2550, 2550, 2450}.Vibrato(38, 0.035f); // The pea rattles round.
    // The noise band follows the same contour as the sine, so the hiss wavers along with the tone.
    return (Sine(seconds, pitch).Tremolo(38, 0.6f) + Noise(seconds).BandPass(pitch, 6) * 0.8f).Held(0.02f, 0.05f);
}

Signal Wail(float seconds, const Contour& pitch)
{
    return Square(seconds, pitch).LowPass(2200) + Sine(seconds, pitch.Times(0.5f)) * 0.3f;
}

} // namespace

const AudioClipPtr& PoliceWhistle()
{
    // A short blow, 0.08 s of silence, then a long blow that ends at 0.82 s.
    static const AudioClipPtr clip = MakeSound("PoliceWhistle", 0.85f, Loudness::Normal,
                                               [] { return WhistleBlow(0.16f) + WhistleBlow(0.58f).After(0.24f); });
    return clip;
}

const AudioClipPtr& PoliceSiren()
{
    static const AudioClipPtr clip = MakeSound("PoliceSiren", 2.2f, Loudness::Normal, [] {
        return Wail(2.2f, {520, 900, 1040, 640, 900, 1040, 760, 480}).Held(0.15f, 0.5f);
    });
    return clip;
}

const AudioClipPtr& PoliceSirenLoop()
{
    static const AudioClipPtr clip = MakeLoop("PoliceSirenLoop", 1.0f, Loudness::Soft, [] {
        // The low tone starts at 0.5 s, while the high one still has 0.02 s to run, so one hands
        // over to the other without a gap.
        return Wail(0.52f, 880).Held(0.02f, 0.02f) + Wail(0.52f, 660).Held(0.02f, 0.02f).After(0.5f);
    });
    return clip;
}

} // namespace vorrel::sounds
