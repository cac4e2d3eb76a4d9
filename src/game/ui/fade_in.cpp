/*
 * Sets the image opaque and tweens its alpha to zero.
 */
#include "game/ui/fade_in.h"

#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "kits/tween/tweens.h"

namespace vorrel {

void FadeIn::FadeInStart()
{
    Log("FadeIn");
    // Two running tweens would both write the same alpha.
    if (fade)
        fade->Kill();
    Image& image = *Object().Get<Image>();
    image.color.a = 1.0f;
    fade = tween::To(image, image.color.a, 0.0f, duration).SetUnscaled();
}

} // namespace vorrel
