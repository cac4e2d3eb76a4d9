/*
 * Makes two one-shot clips, each built on its first call and kept, so that every later call
 * returns the same one.
 */
#include "content/sounds/puzzle_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

const AudioClipPtr& CubeTurn()
{
    static const AudioClipPtr clip = MakeSound("CubeTurn", 0.3f, Loudness::Normal, [] {
        // The knocks land at 0.16 and 0.19 s, while the swish of 0.22 s is still ending.
        return Whoosh(0.22f, {700, 1800, 900}) * 0.5f + Knock(620).After(0.16f) + Knock(880).After(0.19f) * 0.5f;
    });
    return clip;
}

} // namespace vorrel::sounds

namespace vorrel::sounds {

const AudioClipPtr& Warp()
{
    static const AudioClipPtr clip = MakeSound("Warp", 1.2f, Loudness::Normal, [] {
        const Contour sweep = Contour{220, 440, 900, 1800}.Vibrato(9, 0.04f);
        // Tone and noise share one sweep, so they rise together.
        return (Sine(1.2f, sweep) + Noise(1.2f).BandPass(sweep, 6) * 0.4f).Held(0.3f, 0.4f);
    });
    return clip;
}

} // namespace vorrel::sounds
