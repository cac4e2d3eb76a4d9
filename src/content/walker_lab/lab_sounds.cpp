/*
 * Mixes the missile's launch, hiss and blast from synthesised ingredients, each once, on first
 * request.
 */
#include "content/walker_lab/lab_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

const AudioClipPtr& MissileLaunch()
{
    static const AudioClipPtr clip = MakeSound("MissileLaunch", 1.2f, Loudness::Normal, [] {
        return Whoosh(1.2f, {600, 2400, 900}) * 0.7f + Thump(0.3f, 90) * 0.6f;
    });
    return clip;
}

const AudioClipPtr& MissileHiss()
{
    static const AudioClipPtr clip = MakeLoop("MissileHiss", 1.0f, Loudness::Soft, [] {
        // The band returns to 1800, where it began, so the loop's seam has no jump in pitch.
        return Noise(1.0f).BandPass({1800, 2100, 1800}, 1.5f) * 0.5f;
    });
    return clip;
}

const AudioClipPtr& MissileBlast()
{
    static const AudioClipPtr clip = MakeSound("MissileBlast", 4.5f, Loudness::Loud, [] {
        // The rubble starts at 0.3 s and ends at 3.8 s, within the clip's 4.5.
        return Blast(1.2f) + Thump(0.8f, 50) * 0.8f + Rubble(3.5f, 700).After(0.3f) * 0.35f;
    });
    return clip;
}

} // namespace vorrel::sounds
