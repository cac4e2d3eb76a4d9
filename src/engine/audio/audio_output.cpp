/*
 * Moves the sources' playbacks on by real time in BeginFrame, and in Present turns them into voice
 * requests for the mixer. Without a mixer Present does nothing, but the playbacks still advance,
 * so what counts as playing does not depend on the device. Sources and listeners enter and leave
 * the lists here by themselves.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/base/log.h"

namespace vorrel {
namespace {

constexpr std::string_view masterGroup = "Master";

float GainOf(float decibels)
{
    // -20 dB gives 0.1. The silent level would still give 0.0001, so it is cut to a true zero.
    return decibels <= AudioOutput::silentLevel ? 0.0f : std::pow(10.0f, decibels / 20.0f);
}

/// Falls quickly at first, as sound does, yet reaches silence.
float DistanceGain(const AudioSource& source, float distance)
{
    // With distances of 5 and 80, a source 42.5 m away has a nearness of 0.5 and a gain of 0.25.
    const float nearness = 1.0f - InverseLerp(source.minDistance, source.maxDistance, distance);
    return nearness * nearness;
}

} // namespace

AudioOutput::AudioOutput(AudioDevice device)
{
    if (device == AudioDevice::None)
        return;
    auto opened = device == AudioDevice::Speakers ? SoundDevice::OpenSpeakers() : SoundDevice::OpenLoopback();
    if (opened)
        mixer = std::make_unique<Mixer>(std::move(opened));
    else
        Log("No audio device was found: the game runs silently");
}

// Defined here because the header only declares Mixer, and the unique_ptr needs the whole type to
// delete it.
AudioOutput::~AudioOutput() = default;

void AudioOutput::SetGroupLevel(std::string_view group, float decibels)
{
    groupLevels[std::string(group)] = decibels;
}

float AudioOutput::GroupLevel(std::string_view group) const
{
    const auto found = groupLevels.find(group);
    return found == groupLevels.end() ? 0.0f : found->second;
}

int AudioOutput::PlayingCount(const AudioClipPtr& clip) const
{
    int count = 0;
    for (const AudioSource* source : sources) {
        count += source->IsPlaying() && source->clip == clip;
        count += int(std::ranges::count(source->oneShots, clip, &Playback::clip));
    }
    return count;
}

void AudioOutput::BeginFrame()
{
    for (AudioSource* source : sources)
        source->Advance(Time().RealDelta());
}

void AudioOutput::Present()
{
    if (!mixer)
        return;
    // Comes before the requests, which subtract the listener's velocity from that of each spatial
    // source.
    if (!listeners.empty())
        listenerMotion.Follow(listeners.back()->Object().Position(), Time().RealDelta());

    std::vector<VoiceRequest> requests;
    for (AudioSource* source : sources)
        RequestVoices(*source, requests);
    mixer->Update(std::move(requests), Time().RealDelta());
    mixer->Device().Capture(Time().RealDelta(), mixed);
}

float AudioOutput::GroupGain(std::string_view group) const
{
    const float master = listenerVolume * GainOf(GroupLevel(masterGroup));
    // The master's own gain is already in `master` and must not be applied twice.
    return group == masterGroup ? master : master * GainOf(GroupLevel(group));
}

void AudioOutput::RequestVoices(AudioSource& source, std::vector<VoiceRequest>& requests) const
{
    // Followed even while nothing plays, so that a sound starting later finds a current velocity.
    if (source.isSpatial)
        source.motion.Follow(source.Object().Position(), Time().RealDelta());
    if (!source.HoldsClip() && source.oneShots.empty())
        return;

    VoiceRequest request{.gain = source.volume * GroupGain(source.group), .pitch = source.pitch};
    if (source.isSpatial) {
        request.offset = source.Object().Position();
        request.velocity = source.motion.Velocity();
        if (!listeners.empty()) {
            const SceneObject& ears = listeners.back()->Object();
            const Quat toEars = glm::inverse(ears.Rotation());
            // Into the listener's frame; the length of this offset is then the distance to the
            // ears, which the gain below needs.
            request.offset = toEars * (request.offset - ears.Position());
            request.velocity = toEars * (request.velocity - listenerMotion.Velocity());
        }
        request.gain *= DistanceGain(source, glm::length(request.offset));
    }

    // One-shots go first, while the request has neither the loop flag nor the paused pitch, so
    // Pause does not hold them.
    for (const Playback& shot : source.oneShots) {
        request.playback = shot;
        requests.push_back(request);
    }
    if (source.HoldsClip()) {
        request.playback = *source.playback;
        request.loops = source.loops;
        // A paused clip is still requested, at pitch 0, because the mixer fades out a voice whose
        // playback is missing.
        request.pitch = source.isPaused ? 0.0f : source.pitch;
        requests.push_back(request);
    }
}

} // namespace vorrel
