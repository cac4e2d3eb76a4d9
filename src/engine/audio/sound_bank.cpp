#include "engine/audio/sound_bank.h"

#include <AL/alext.h>

namespace vorrel {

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
        entry.rendering = std::async(std::launch::async, [clip] { return clip->Render(); });
    if (!waits && entry.rendering.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return AL_NONE;

    const std::vector<float> samples = entry.rendering.get();
    alGenBuffers(1, &entry.buffer);
    alBufferData(entry.buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(std::span(samples).size_bytes()),
                 sampleRate);
    return entry.buffer;
}

} // namespace vorrel
