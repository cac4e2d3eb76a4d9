#pragma once

#include "engine/scene/world.h"

namespace vorrel {

enum class AudioDevice {
    None,     ///< Nothing is mixed. A world that was given no output has this one.
    Speakers, ///< Falls back on None, with a log line, when the machine has no device.
    Loopback, ///< Mixes in step with the world's clock, into memory.
};

/// The world's mixer and where its sound goes.
class AudioOutput : public Service {
public:
    explicit AudioOutput(AudioDevice device = AudioDevice::None);

    /// 0..1, over everything.
    float listenerVolume = 1.0f;

    /// The level of a mixer group in decibels: 0 until it is set, silent at -80. "Master" lies over all the others.
    void SetGroupLevel(std::string_view group, float decibels);
    float GroupLevel(std::string_view group) const;

    /// With Loopback: the interleaved stereo samples mixed since the last call.
    std::vector<float> TakeMixedSamples();
};

inline AudioOutput& Audio()
{
    return World::Get<AudioOutput>();
}

} // namespace vorrel
