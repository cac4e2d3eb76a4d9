/*
 * Shows and hides an element by moving it between its resting place and a hidden place offset by
 * `move`. SetActive reads the resting place once, then Activate or Disactivate either switches at
 * once or starts a tween, and a hide deactivates the object only when its tween completes.
 */
#include "game/ui/ui_animation.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "kits/tween/tweens.h"

namespace vorrel {

void UIAnimation::SetActive(bool active)
{
    if (!setupDone)
        Setup();
    if (active)
        Activate();
    else
        Disactivate();
}

void UIAnimation::Change()
{
    Log("Change");
    SetActive(!IsActive());
}

// Must run before Put or Slide first moves the element, or a displaced position would be taken for
// the resting place.
void UIAnimation::Setup()
{
    setupDone = true;
    originalLocalPosition = Object().LocalPosition();
    moveLocalPosition = originalLocalPosition + move;
}

void UIAnimation::Activate()
{
    if (IsActive())
        return;
    Object().SetActive(true);
    Put(SwitchesAtOnce());
    if (!SwitchesAtOnce())
        Slide(true);
}

void UIAnimation::Disactivate()
{
    if (!IsActive())
        return;
    if (SwitchesAtOnce()) {
        Object().SetActive(false);
    } else if (!tweenerClose || !tweenerClose->IsPlaying()) {
        // Cuts short a show that is still sliding, so that the hide starts from the resting place.
        Put(true);
        tweenerClose = Slide(false).OnComplete([this] { Object().SetActive(false); });
    }
}

bool UIAnimation::SwitchesAtOnce() const
{
    // Only a scale of exactly 0 counts as paused: at 0.1 the slide still runs, and at full speed,
    // as its tweens are unscaled.
    return duration == 0.0f || Time().Scale() == 0.0f;
}

void UIAnimation::Put(bool isShown)
{
    Tween::KillAllOf(Object());
    Object().SetLocalPosition(isShown ? originalLocalPosition : moveLocalPosition);
    if (scaleChange)
        Object().SetLocalScale(isShown ? Vec3(1.0f) : scale);
}

// Returns the move tween, not the scale one, so a caller's OnComplete fires when the movement
// ends.
Tween& UIAnimation::Slide(bool isShown)
{
    if (scaleChange)
        tween::Scale(Object(), isShown ? Vec3(1.0f) : scale, duration).SetEase(ease).SetUnscaled();
    const Vec3& end = isShown ? originalLocalPosition : moveLocalPosition;
    return tween::LocalMove(Object(), end, duration).SetEase(ease).SetUnscaled();
}

} // namespace vorrel
