/*
 * Synthesises a handful of short sounds from simple waves and noise. Each function keeps its clip
 * in a static, so it is made on the first call and the returned reference stays valid afterwards.
 */
#include "content/sounds/cutscene_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

const AudioClipPtr& SlideWhistle()
{
    static const AudioClipPtr clip = MakeSound("SlideWhistle", 1.4f, Loudness::Normal, [] {
        // The noise is filtered along the same contour as the tone, so the breath rises with the
        // whistle.
        const Contour pitch = Contour{420, 520, 800, 1250, 1500}.Vibrato(6, 0.015f);
        return (Sine(1.4f, pitch) + Noise(1.4f).BandPass(pitch, 9) * 0.3f).Held(0.08f, 0.15f);
    });
    return clip;
}

const AudioClipPtr& Snore()
{
    static const AudioClipPtr clip = MakeSound("Snore", 1.2f, Loudness::Normal, [] {
        const Signal in = Square(0.6f, {55, 75, 70}).LowPass(700).Tremolo(26, 0.8f).Held(0.25f, 0.1f);
        // The whistling breath out starts at 0.68, after the 0.6 seconds of rattle, and ends at
        // 1.18, just inside the clip's 1.2.
        return in + (Sine(0.5f, {1300, 900}) * 0.25f).Held(0.08f, 0.3f).After(0.68f);
    });
    return clip;
}

const AudioClipPtr& Pop()
{
    static const AudioClipPtr clip = MakeSound("Pop", 0.12f, Loudness::Normal, [] {
        return Sine(0.12f, {260, 700, 1100}).Held(0.005f, 0.08f);
    });
    return clip;
}

const AudioClipPtr& MonitorBeep()
{
    static const AudioClipPtr clip = MakeSound("MonitorBeep", 0.5f, Loudness::Soft, [] {
        // The second pip starts 0.16 seconds after the first and is over by 0.25, which leaves the
        // rest of the clip silent.
        return (Sine(0.09f, 1760) * 0.6f).Held(0.005f, 0.02f).Repeated(2, 0.16f, 0.8f);
    });
    return clip;
}

const AudioClipPtr& OvenBell()
{
    static const AudioClipPtr clip = MakeSound("OvenBell", 1.2f, Loudness::Normal, [] { return Chime(1.2f, 2100); });
    return clip;
}

} // namespace vorrel::sounds
