#include "content/sounds/puzzle_sounds.h"

#include "content/sounds/ingredients.h"

namespace vorrel::sounds {

const AudioClipPtr& CubeTurn()
{
    static const AudioClipPtr clip = MakeSound("CubeTurn", 0.3f, Loudness::Normal, [] {
        return Whoosh(0.22f, {700, 1800, 900}) * 0.5f + Knock(620).After(0.16f) + Knock(880).After(0.19f) * 0.5f;
    });
    return clip;
}

} // namespace vorrel::sounds
