#include "kits/auto_rotate/auto_rotate.h"

#include "engine/time/clock.h"
#include "kits/tween/tweens.h"

namespace vorrel {

void AutoRotate::StopOver(float seconds)
{
    tween::To(*this, speed, 0.0f, seconds);
}

void AutoRotate::OnFrame()
{
    if (const float turn = speed * Time().Delta(); turn != 0.0f)
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(turn, around)));
}

} // namespace vorrel
