/*
 * Runs the tracks through one playing: Play begins them, OnDirect evaluates them each frame, and
 * Stop ends them and then reports it.
 */
#include "kits/timeline/timeline_director.h"

#include "engine/time/clock.h"

namespace vorrel {

void TimelineDirector::Play()
{
    if (std::exchange(isPlaying, true))
        return;
    // Runs before the tracks begin, so those it adds begin too.
    if (const auto firstTime = std::exchange(prepare, nullptr))
        firstTime();
    shownTime.reset();
    // Starting part-way counts as a seek over everything before it.
    hasJumped = time > 0.0f;
    for (const auto& track : tracks)
        track->Begin();
}

void TimelineDirector::Stop()
{
    time = 0.0f;
    // The flag is cleared first, so a Stop called from a track or a listener does not end the
    // tracks twice.
    if (!std::exchange(isPlaying, false))
        return;
    for (const auto& track : tracks)
        track->End();
    stopped(*this);
}

void TimelineDirector::SetTime(float seconds)
{
    time = std::clamp(seconds, 0.0f, duration);
    hasJumped = true;
}

void TimelineDirector::OnDirect()
{
    if (!isPlaying)
        return;
    // The first frame and a jump show their time as it is, without adding the frame's length.
    if (shownTime && !hasJumped) // A hitch, such as a model's first drawing, must not swallow part of the scene.
        time = std::min(time + std::min(Time().RealDelta(), Clock::longestFrame), duration);
    const TimelineStep step{shownTime.value_or(-1.0f), time, std::exchange(hasJumped, false)};
    shownTime = time;
    // A track may stop the timeline; the rest are then skipped.
    for (std::size_t i = 0; i < tracks.size() && isPlaying; ++i)
        tracks[i]->Evaluate(step);
    // Checked after evaluation, so cues set at the very end still fire.
    if (time >= duration)
        Stop();
}

} // namespace vorrel
