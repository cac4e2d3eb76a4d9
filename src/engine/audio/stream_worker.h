#pragma once

#include "engine/audio/audio_clip.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace vorrel {

/// Reads a streamed clip on a thread of its own, a few chunks ahead of whoever takes them. Private to the engine.
class StreamWorker {
public:
    static constexpr int chunkFrames = sampleRate / 10;

    explicit StreamWorker(AudioClipPtr clip);

    /// The next interleaved stereo chunk. Nothing when it is not ready and the caller does not wait.
    std::optional<std::vector<float>> Take(bool waits);

    /// Asks the thread to end. Destroying the worker waits for that, so a frame should ask until this is true.
    bool WindDown();

private:
    void Run(const std::stop_token& stop, const AudioClip& clip);

    std::mutex mutex;
    std::condition_variable_any changed;
    std::vector<std::vector<float>> ready;
    std::atomic<bool> hasEnded = false;
    std::jthread thread; ///< Last, so that it is joined before the rest goes.
};

} // namespace vorrel
