#include "kits/auto_rotate/auto_rotate.h"

#include "engine/time/clock.h"
#include "kits/tween/tweens.h"

#include <cmath>

namespace vorrel {

void AutoRotate::StopOver(float seconds)
{
    tween::To(*this, speed, 0.0f, seconds);
}

void AutoRotate::OnFirstFrame()
{
    first = Object().LocalRotation();
}

void AutoRotate::OnFrame()
{
    if (swing > 0.0f) {
        // The angle runs as swing * sin(phase); its fastest is swing times the phase's rate, which so gives `speed`.
        swung += speed / swing * Time().Delta();
        Object().SetLocalRotation(glm::normalize(first * AngleAxis(swing * std::sin(swung), around)));
        return;
    }
    if (const float turn = speed * Time().Delta(); turn != 0.0f)
        Object().SetLocalRotation(glm::normalize(Object().LocalRotation() * AngleAxis(turn, around)));
}

} // namespace vorrel
