/*
 * Turns attack volumes on and off between the "HitStart" and "HitEnd" clip events, with
 * isHitColliderON making sure that starts and ends alternate.
 */
#include "game/player/combat/fighter.h"

#include "engine/animation/animator.h"

namespace vorrel {

void Fighter::OnHitEventStart(int hitEvtValue)
{
    if (std::exchange(isHitColliderON, true))
        return;
    for (const Ref<HitCollider>& volume : Volumes()) {
        // The event number is a bit mask: 5 switches on volumes of type 1 and type 4, but not 2.
        if (volume && (int(volume->hitType) & hitEvtValue) != 0)
            volume->Enable();
    }
}

void Fighter::OnHitEventEnd()
{
    if (!std::exchange(isHitColliderON, false))
        return;
    for (const Ref<HitCollider>& volume : Volumes()) {
        if (volume)
            volume->Disable();
    }
}

void Fighter::ListenTo(Animator& animator)
{
    animator.clipEvent.Add(*this, [this](const AnimationEvent& event) {
        if (event.name == "HitStart")
            OnHitEventStart(event.number);
        else if (event.name == "HitEnd")
            OnHitEventEnd();
    });
}

void Fighter::OnFirstFrame()
{
    // The flag begins as true, so starts before the first frame are ignored unless an end comes
    // first.
    isHitColliderON = false;
    hitColliders.clear();
    Volumes();
}

const std::vector<Ref<HitCollider>>& Fighter::Volumes()
{
    // The search result is kept, so volumes added later go unnoticed; an empty result is searched
    // for again on the next call.
    if (hitColliders.empty()) {
        const std::vector<HitCollider*> found =
            Object().GetAllInChildren<HitCollider>(includesHidden ? Inactive::Include : Inactive::Skip);
        hitColliders.assign(found.begin(), found.end());
    }
    return hitColliders;
}

} // namespace vorrel
