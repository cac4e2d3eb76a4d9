#pragma once

#include "engine/audio/sound_bank.h"
#include "engine/audio/sound_device.h"
#include "engine/audio/voice.h"

#include <map>

namespace vorrel {

/// Keeps the device's voices in step with what the world is playing. When there is too much, the oldest repeats of a
/// sound and then the faintest one-shots give way. Private to the engine.
class Mixer {
public:
    explicit Mixer(std::unique_ptr<SoundDevice> openDevice) : device(std::move(openDevice)) {}

    SoundDevice& Device() { return *device; }

    /// Takes everything that is playing now. A voice whose playback is no longer among it fades out.
    void Update(std::vector<VoiceRequest> requests, float seconds);

private:
    std::unique_ptr<Voice> StartVoice(const Playback& playback);

    std::unique_ptr<SoundDevice> device;
    SoundBank bank;
    std::map<std::uint64_t, std::unique_ptr<Voice>> voices; ///< By playback.
    std::vector<std::unique_ptr<Voice>> fading;
};

} // namespace vorrel
