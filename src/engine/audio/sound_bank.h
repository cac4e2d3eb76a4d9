#pragma once

#include "engine/audio/audio_clip.h"

#include <AL/al.h>

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>
#include <unordered_map>

namespace vorrel {

/// The short sounds that the device has been given. Private to the engine.
class SoundBank {
public:
    SoundBank();
    ~SoundBank();

    /// The clip's buffer. The first call starts rendering it in the background; until that is done the answer is
    /// AL_NONE, unless the caller waits.
    ALuint BufferOf(const AudioClipPtr& clip, bool waits);

private:
    struct Entry {
        std::future<std::vector<float>> rendering;
        ALuint buffer = AL_NONE;
    };

    using Job = std::packaged_task<std::vector<float>()>;

    std::future<std::vector<float>> Order(const AudioClipPtr& clip);
    void RenderOrders(const std::stop_token& stop);

    std::unordered_map<AudioClipPtr, Entry> entries;
    std::mutex mutex;
    std::condition_variable_any ordered;
    std::deque<Job> jobs;
    std::jthread renderer; ///< Last, so that it is joined before the rest goes.
};

} // namespace vorrel
