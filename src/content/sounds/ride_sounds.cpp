/*
 * Makes the moo from a filtered saw with a little breath noise, once, and hands out that same clip
 * afterwards.
 */
#include "content/sounds/ride_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

const AudioClipPtr& Moo()
{
    static const AudioClipPtr clip = MakeSound("Moo", 1.3f, Loudness::Normal, [] {
        const Contour pitch = Contour{118, 132, 130, 124, 96}.Vibrato(5, 0.02f);
        // The filter opens from 500 to 1100 Hz and closes again, like a mouth.
        const Signal voice = Saw(1.3f, pitch).LowPass({500, 1100, 900, 500}).Held(0.15f, 0.3f);
        return voice + Noise(1.3f).BandPass(700, 3.0f).Held(0.1f, 0.4f) * 0.15f;
    });
    return clip;
}

} // namespace vorrel::sounds
