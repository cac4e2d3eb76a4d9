#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/motion_tracker.h"
#include "engine/scene/world.h"

#include <utility>

#include <map>

namespace vorrel {

class AudioListener;
class AudioSource;
class Mixer;
struct VoiceRequest;

enum class AudioDevice {
    None,     ///< Nothing is mixed. A world that was given no output has this one.
    Speakers, ///< Falls back on None, with a log line, when the machine has no device.
    Loopback, ///< Mixes in step with the world's clock, into memory.
};

/// The world's mixer and where its sound goes.
class AudioOutput : public Service {
public:
    static constexpr float silentLevel = -80.0f;

    explicit AudioOutput(AudioDevice device = AudioDevice::None);
    ~AudioOutput() override;

    /// 0..1, over everything.
    float listenerVolume = 1.0f;

    /// The level of a mixer group in decibels: 0 until it is set, silent at -80. "Master" lies over all the others.
    void SetGroupLevel(std::string_view group, float decibels);
    float GroupLevel(std::string_view group) const;

    /// How many times over the clip is playing now, one-shots included, whatever the device and the levels.
    int PlayingCount(const AudioClipPtr& clip) const;

    /// With Loopback: the interleaved stereo samples mixed since the last call.
    std::vector<float> TakeMixedSamples() { return std::exchange(mixed, {}); }

    void BeginFrame() override;
    void Present() override;

private:
    friend class AudioListener;
    friend class AudioSource;

    float GroupGain(std::string_view group) const;
    void RequestVoices(AudioSource& source, std::vector<VoiceRequest>& requests) const;

    std::unique_ptr<Mixer> mixer; ///< Null when nothing is mixed.
    std::map<std::string, float, std::less<>> groupLevels;
    std::vector<AudioSource*> sources; ///< The running ones, oldest first.
    std::vector<AudioListener*> listeners;
    MotionTracker listenerMotion;
    std::uint64_t nextPlaybackId = 0;
    std::vector<float> mixed;
};

inline AudioOutput& Audio()
{
    return World::Get<AudioOutput>();
}

} // namespace vorrel
