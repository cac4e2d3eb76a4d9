/*
 * Keeps a small queue of chunks filled from a clip's stream. Run reads a chunk, queues it and
 * sleeps while the queue is full; Take removes the oldest and wakes it. One condition variable
 * serves both directions, under one mutex.
 */
#include "engine/audio/stream_worker.h"

namespace vorrel {
namespace {

constexpr std::size_t chunksAhead = 4;

} // namespace

StreamWorker::StreamWorker(AudioClipPtr clip)
    : thread([this, clip = std::move(clip)](const std::stop_token& stop) {
          Run(stop, *clip);
          // Set only after Run has returned and the stream is destroyed, so little is left to
          // join.
          hasEnded = true;
      })
{
}

std::optional<std::vector<float>> StreamWorker::Take(bool waits)
{
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !waits || !ready.empty(); });
    if (ready.empty())
        return std::nullopt;
    std::vector<float> chunk = std::move(ready.front());
    ready.erase(ready.begin());
    changed.notify_all();
    return chunk;
}

bool StreamWorker::WindDown()
{
    thread.request_stop();
    return hasEnded;
}

void StreamWorker::Run(const std::stop_token& stop, const AudioClip& clip)
{
    const std::unique_ptr<SampleStream> stream = clip.OpenStream();
    while (!stop.stop_requested()) {
        std::vector<float> chunk(2 * chunkFrames);
        // Read without the lock, so Take can go on meanwhile.
        stream->Read(chunk);

        std::unique_lock lock(mutex);
        ready.push_back(std::move(chunk));
        changed.notify_all();
        // A stop request also ends this wait, even with a full queue.
        changed.wait(lock, stop, [this] { return ready.size() < chunksAhead; });
    }
}

} // namespace vorrel
