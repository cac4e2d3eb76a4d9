/*
 * Switches an object on and off by the timeline's time, between a Begin that remembers its own
 * active flag and an End that puts it back.
 */
#include "kits/timeline/activation_track.h"

#include "engine/particles/particle_system.h"

namespace vorrel {

void ActivationTrack::Begin()
{
    if (!object)
        return;
    wasActive = object->IsActiveSelf();
    // Inactive ones count too, since the object may be off until its time comes.
    for (ParticleSystem* particles : object->GetAllInChildren<ParticleSystem>(Inactive::Include))
        particles->usesRealTime = true;
}

void ActivationTrack::Evaluate(const TimelineStep& step)
{
    // The start is included and the end is not.
    if (object)
        object->SetActive(step.to >= from && step.to < until);
}

void ActivationTrack::End()
{
    if (object)
        object->SetActive(wasActive);
}

} // namespace vorrel
