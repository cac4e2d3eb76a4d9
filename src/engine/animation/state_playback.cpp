/*
 * Turns the running phase of one state into poses, events and root motion. Advance does the
 * changing: it picks the two motions around the blend value, then moves the phase on and keeps the
 * previous one. CollectEvents and Travelled read the span between the two phases, and Sample reads
 * the newest. The phase counts whole cycles and is not wrapped, so 2.25 is a quarter into the
 * third.
 */
#include "engine/animation/state_playback.h"

namespace vorrel {
namespace {

float ClipTime(const AnimationClip& clip, double phase)
{
    // A looping clip of 2 s at phase 2.25 gives 0.5 s; one that does not loop holds its first or
    // last frame.
    return clip.length * float(clip.loops ? phase - std::floor(phase) : std::clamp(phase, 0.0, 1.0));
}

RootMotion RootAt(const AnimationClip& clip, float time)
{
    return {clip.rootPosition.IsEmpty() ? Vec3() : clip.rootPosition.At(time),
            clip.rootRotation.IsEmpty() ? Quat() : clip.rootRotation.At(time)};
}

RootMotion RootMotionBetween(const AnimationClip& clip, double fromPhase, double toPhase)
{
    RootMotion total;
    const auto add = [&](float fromTime, float toTime) {
        const RootMotion from = RootAt(clip, fromTime);
        const RootMotion to = RootAt(clip, toTime);
        // Takes the clip's own space into that of the body at the start, so the pieces join up
        // even where a loop jumps back.
        const Quat frame = total.turn * Inverse(from.turn);
        total = {total.movement + frame * (to.movement - from.movement), frame * to.turn};
    };

    float time = ClipTime(clip, fromPhase);
    // From phase 0.75 to 2.25 a 2 s loop adds 1.5..2, then 0..2, and the last call adds 0..0.5.
    for (double cycle = std::floor(fromPhase); clip.loops && cycle < std::floor(toPhase); ++cycle)
        add(std::exchange(time, 0.0f), clip.length);
    add(time, ClipTime(clip, toPhase));
    return total;
}

} // namespace

StatePlayback::StatePlayback(const AnimatorController::State& played, float normalizedTime, float fadeSeconds)
    : state(&played), phase(normalizedTime), lastPhase(normalizedTime), fade(fadeSeconds)
{
}

void StatePlayback::Advance(float seconds, std::span<const float> parameters)
{
    float value = state->blendParameter == AnimatorController::none ? 0.0f : parameters[state->blendParameter];
    if (state->pace == BlendTree::Pace::SquaredGroundSpeed)
        value = std::sqrt(std::max(value, 0.0f));
    // Must come before CyclesPerSecond, which reads the motions and the weight chosen here.
    ChooseMotions(value);
    if (state->addedParameter != AnimatorController::none)
        addedAmount = parameters[state->addedParameter];

    lastPhase = phase;
    phase += seconds * CyclesPerSecond(value);
    // The fade goes forward even when the state is played backwards.
    elapsed += std::abs(seconds);
}

void StatePlayback::ChooseMotions(float value)
{
    lower = 0;
    // With thresholds 0, 2 and 5, a value of 3 gives lower 1 and a weight of 1/3. From the last
    // threshold on, Upper() is the same motion as Lower().
    while (lower + 1 < state->motions.size() && value >= state->motions[lower + 1].threshold)
        ++lower;
    upperWeight = InverseLerp(Lower().threshold, Upper().threshold, value);
}

float StatePlayback::CyclesPerSecond(float value) const
{
    if (state->pace == BlendTree::Pace::ClipLength)
        return 1.0f / Lerp(Lower().clip->length, Upper().clip->length, upperWeight);
    // Metres covered in a cycle: 2 m/s for 1 s and 5 m/s for 0.8 s are 2 m and 4 m. Halfway, at
    // 3.5 m/s, that is 3.5 / 3 cycles a second.
    const float stride =
        Lerp(Lower().threshold * Lower().clip->length, Upper().threshold * Upper().clip->length, upperWeight);
    return stride > 0.0f ? value / stride : 0.0f;
}

bool StatePlayback::KeepsOwnTime(const Motion& motion) const
{
    return state->pace != BlendTree::Pace::ClipLength && motion.threshold == 0.0f;
}

void StatePlayback::CollectEvents(std::vector<AnimationEvent>& passed) const
{
    // Only the heavier motion reports, or both clips of a mix would send their own footsteps.
    const Motion& leading = upperWeight > 0.5f ? Upper() : Lower();
    const AnimationClip& clip = *leading.clip;
    if (clip.events.empty() || KeepsOwnTime(leading))
        return;
    const double firstCycle = clip.loops ? std::floor(lastPhase) - 1.0 : 0.0; // An event may sit on a cycle's very end.
    const double lastCycle = clip.loops ? std::floor(phase) : 0.0;
    for (double cycle = std::max(firstCycle, 0.0); cycle <= lastCycle; ++cycle) {
        for (const AnimationEvent& event : clip.events) {
            const double at = cycle + event.time / clip.length;
            // The end is left out, so an event exactly at `phase` waits for the next Advance and
            // is not reported twice.
            if (at >= lastPhase && at < phase)
                passed.push_back(event);
        }
    }
}

RootMotion StatePlayback::Travelled() const
{
    return Mix(RootMotionBetween(*Lower().clip, lastPhase, phase), RootMotionBetween(*Upper().clip, lastPhase, phase),
               upperWeight);
}

void StatePlayback::Sample(const Pose& rest, Pose& pose, Pose& spare) const
{
    SampleMotion(Lower(), rest, pose);
    if (upperWeight > 0.0f) {
        SampleMotion(Upper(), rest, spare);
        MixInto(pose, spare, upperWeight);
    }

    const Motion& added = state->added;
    for (std::size_t i = 0; i < added.targets.size(); ++i) {
        const Curve<Quat>& turn = added.clip->tracks[i].rotation;
        Quat& rotation = pose[added.targets[i]].rotation;
        // An amount of 0 reads the middle of the clip, and 0.5 reads 1.5 s of a 2 s one.
        if (!turn.IsEmpty())
            rotation = turn.At(added.clip->length * InverseLerp(-1.0f, 1.0f, addedAmount)) * rotation;
    }
}

void StatePlayback::SampleMotion(const Motion& motion, const Pose& rest, Pose& pose) const
{
    const AnimationClip& clip = *motion.clip;
    const float time = ClipTime(clip, KeepsOwnTime(motion) ? elapsed / clip.length : phase);
    // Parts without a track must show the rest pose, not what the buffer held before.
    pose = rest;
    for (std::size_t i = 0; i < clip.tracks.size(); ++i) {
        const AnimationTrack& track = clip.tracks[i];
        LocalPose& local = pose[motion.targets[i]];
        if (!track.position.IsEmpty())
            local.position = track.position.At(time);
        if (!track.rotation.IsEmpty())
            local.rotation = track.rotation.At(time);
        if (!track.scale.IsEmpty())
            local.scale = track.scale.At(time);
    }
}

} // namespace vorrel
