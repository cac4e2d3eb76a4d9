#pragma once

#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <future>
#include <unordered_map>

namespace vorrel {

/// The short sounds that the device has been given. Private to the engine.
class SoundBank {
public:
    ~SoundBank();

    /// The clip's buffer. The first call starts rendering it in the background; until that is done the answer is
    /// AL_NONE, unless the caller waits.
    ALuint BufferOf(const AudioClipPtr& clip, bool waits);

private:
    struct Entry {
        std::future<std::vector<float>> rendering;
        ALuint buffer = AL_NONE;
    };

    std::unordered_map<AudioClipPtr, Entry> entries;
};

} // namespace vorrel
