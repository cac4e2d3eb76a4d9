/*
 * Poses an actor from keyed values and fires animator cues as the time passes them. Begin looks up
 * the animator and saves its clock setting, which End restores; the actor's last pose stays.
 */
#include "kits/timeline/actor_track.h"

namespace vorrel {

void ActorTrack::Begin()
{
    animator = actor ? actor->Get<Animator>() : nullptr;
    if (animator)
        usedRealTime = std::exchange(animator->usesRealTime, true);
}

void ActorTrack::Evaluate(const TimelineStep& step)
{
    if (!actor)
        return;
    // ValueAt needs at least one key.
    if (!positions.empty())
        actor->SetLocalPosition(ValueAt(positions, step.to));
    if (!eulerAngles.empty())
        actor->SetLocalEulerAngles(ValueAt(eulerAngles, step.to));
    if (!scales.empty())
        actor->SetLocalScale(ValueAt(scales, step.to));
    for (const Cue& cue : cues) {
        // Seeks count as well, so a jump forwards applies the cues it passes, in list order.
        if (animator && step.Passes(cue.time))
            cue.apply(*animator);
    }
}

void ActorTrack::End()
{
    if (animator)
        animator->usesRealTime = usedRealTime;
}

} // namespace vorrel
