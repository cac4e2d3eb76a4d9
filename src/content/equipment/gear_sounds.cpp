/*
 * Synthesises the sounds of the jet pack, the jump boosters and the saw from noise, saw waves and
 * knocks. Each clip is made on the first call and shared from then on; sounds that last as long as
 * the gear runs are loops, the others play once.
 */
#include "content/equipment/gear_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

AudioClipPtr JetStart()
{
    static const AudioClipPtr clip = MakeLoop("Jet pack", 1.0f, Loudness::Normal, [] {
        // The sweep returns to 900, where it began, so the filter does not jump when the loop
        // starts over.
        return Noise(1.0f).BandPass({900, 1100, 900}, 1) * 0.8f + Saw(1.0f, 70).LowPass(400) * 0.3f;
    });
    return clip;
}

AudioClipPtr JetStop()
{
    static const AudioClipPtr clip = MakeSound("Jet pack off", 0.5f, Loudness::Soft, [] {
        return Noise(0.45f).BandPass({900, 300}, 1).Struck(2) + Thump(0.2f, 120) * 0.4f;
    });
    return clip;
}

AudioClipPtr BoosterBlast()
{
    static const AudioClipPtr clip = MakeSound("Jump boosters", 0.6f, Loudness::Normal, [] {
        return Whoosh(0.5f, {400, 2600, 700}) + Thump(0.3f, 150) * 0.7f;
    });
    return clip;
}

AudioClipPtr SawStart()
{
    static const AudioClipPtr clip = MakeSound("Saw start", 0.6f, Loudness::Normal, [] {
        return Saw(0.55f, {60, 140, 110}).LowPass(1800).Tremolo({20, 45}) * 0.8f + Knock(300) * 0.5f;
    });
    return clip;
}

AudioClipPtr SawIdle()
{
    static const AudioClipPtr clip =
        MakeLoop("Saw idle", 0.5f, Loudness::Soft, [] { return Saw(0.5f, 55).LowPass(900).Tremolo(22) * 0.7f; });
    return clip;
}

AudioClipPtr SawCut()
{
    static const AudioClipPtr clip = MakeLoop("Saw cutting", 0.5f, Loudness::Normal, [] {
        // Half a second holds 75 whole waves at 150 and 24 whole beats at 48, so both meet
        // themselves at the seam.
        return Saw(0.5f, 150).LowPass(3000).Tremolo(48) * 0.7f + Noise(0.5f).BandPass(3500, 1) * 0.5f;
    });
    return clip;
}

AudioClipPtr SawStop()
{
    static const AudioClipPtr clip = MakeSound("Saw stop", 0.6f, Loudness::Soft, [] {
        // Falls from 110, the pitch on which SawStart ends, while the beating slows down.
        return Saw(0.55f, {110, 40}).LowPass(1200).Tremolo({40, 10}).Struck(2) * 0.8f;
    });
    return clip;
}

} // namespace vorrel::sounds
