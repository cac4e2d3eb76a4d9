/*
 * Renders clips on a background thread and gives the samples to OpenAL as mono buffers. BufferOf
 * orders a rendering once, and the call that finds it finished uploads it. The renderer touches
 * only the job queue, under the mutex, while the entries and all OpenAL calls stay with the bank's
 * caller.
 */
#include "engine/audio/sound_bank.h"

#include <AL/alext.h>

namespace vorrel {

SoundBank::SoundBank() : renderer([this](const std::stop_token& stop) { RenderOrders(stop); }) {}

SoundBank::~SoundBank()
{
    for (auto& [clip, entry] : entries)
        alDeleteBuffers(1, &entry.buffer);
}

ALuint SoundBank::BufferOf(const AudioClipPtr& clip, bool waits)
{
    Entry& entry = entries[clip];
    if (entry.buffer != AL_NONE)
        return entry.buffer;
    if (!entry.rendering.valid())
        entry.rendering = Order(clip);
    if (!waits && entry.rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return AL_NONE;

    // Taking the result empties the future, so from here on the buffer alone marks the clip as
    // done.
    const std::vector<float> samples = entry.rendering.get();
    alGenBuffers(1, &entry.buffer);
    alBufferData(entry.buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(std::span(samples).size_bytes()),
                 sampleRate);
    return entry.buffer;
}

std::future<std::vector<float>> SoundBank::Order(const AudioClipPtr& clip)
{
    const std::lock_guard lock(mutex);
    // The renderer cannot check the queue before this lock is released, so notifying ahead of the
    // push loses nothing.
    ordered.notify_one();
    return jobs.emplace_back([clip] { return clip->Render(); }).get_future();
}

void SoundBank::RenderOrders(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (ordered.wait(lock, stop, [this] { return !jobs.empty(); })) {
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // Rendering runs unlocked, so that Order is not held up by a long clip.
        lock.unlock();
        job();
        lock.lock();
    }
}

} // namespace vorrel
