/*
 * Keeps the playback positions that AudioOutput reads, without touching the device. Enabling puts
 * a source or listener in the output's lists and disabling takes it out; only listed sources are
 * advanced.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_output.h"

namespace vorrel {

void AudioSource::Play()
{
    // Also clears a pause, even if nothing can start.
    Stop();
    if (clip && CanPlay())
        playback = Playback{Audio().nextPlaybackId++, clip};
}

void AudioSource::SetTime(double seconds)
{
    if (HoldsClip())
        playback->position = std::max(seconds, 0.0);
}

void AudioSource::Stop()
{
    playback.reset();
    isPaused = false;
}

void AudioSource::PlayOneShot(const AudioClipPtr& sound, float volumeScale)
{
    if (sound && CanPlay())
        oneShots.push_back({Audio().nextPlaybackId++, sound, volumeScale});
}

void AudioSource::OnEnabled()
{
    Audio().sources.push_back(this);
    if (playsWhenEnabled && !HoldsClip())
        Play();
}

void AudioSource::OnDisabled()
{
    std::erase(Audio().sources, this);
    Stop();
    oneShots.clear();
    motion = {};
}

void AudioSource::Advance(double seconds)
{
    // A negative pitch counts as 0, so positions never run backwards.
    const double played = seconds * std::max(pitch, 0.0f);
    for (Playback& shot : oneShots)
        shot.position += played;
    std::erase_if(oneShots, [](const Playback& shot) { return shot.position >= shot.clip->Length(); });

    if (!IsPlaying())
        return;
    playback->position += played;
    // Keeps the overshoot: in a 2 s clip, 1.9 plus 0.3 becomes 0.2.
    if (loops)
        playback->position = std::fmod(playback->position, clip->Length());
    else if (playback->position >= clip->Length())
        Stop();
}

void AudioListener::OnEnabled()
{
    Audio().listeners.push_back(this);
}

void AudioListener::OnDisabled()
{
    std::erase(Audio().listeners, this);
}

} // namespace vorrel
