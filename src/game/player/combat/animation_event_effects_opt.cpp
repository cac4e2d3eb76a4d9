/*
 * Links clip events to effects: OnCreated subscribes to the animator below the object, and each
 * "Effect" event passes its number to PlayEffect, which plays that row of Effects.
 */
#include "game/player/combat/animation_event_effects_opt.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "game/core/table_row.h"

namespace vorrel {

void AnimationEventEffectsOpt::PlayEffect(int EffectNumber)
{
    const EffectInfo* info = RowOf(Effects, EffectNumber);
    if (!info) {
        LogError("Incorrect effect number or effect is null");
        return;
    }
    // Either half of a row may be empty, giving a silent effect or a sound alone.
    if (info->Effect)
        info->Effect->Play();
    if (info->Audio)
        info->Audio->Play();
}

void AnimationEventEffectsOpt::OnCreated()
{
    Animator* animator = Object().GetInChildren<Animator>(Inactive::Include);
    if (!animator)
        return;
    animator->clipEvent.Add(*this, [this](const AnimationEvent& event) {
        if (event.name == "Effect")
            PlayEffect(event.number);
    });
}

} // namespace vorrel
