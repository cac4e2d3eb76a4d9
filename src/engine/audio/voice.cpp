#include "engine/audio/voice.h"

#include <AL/alext.h>

namespace vorrel {
namespace {

constexpr float hushTime = 0.06f;

// Three seconds in all, so that music carries on while a scene is being built.
constexpr int queuedChunks = 30;

// A caller that waits takes only what a long frame could use.
constexpr int awaitedChunks = 3;

/// OpenAL's listener looks along -Z.
void SetVector(ALuint source, ALenum name, const Vec3& vector)
{
    alSource3f(source, name, vector.x, vector.y, -vector.z);
}

} // namespace

Voice::Voice()
{
    alGenSources(1, &source);
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f); // The request's gain has the distance in it already.
}

Voice::Voice(ALuint buffer, double from) : Voice()
{
    alSourcei(source, AL_BUFFER, ALint(buffer));
    alSourcef(source, AL_SEC_OFFSET, float(from));
}

Voice::Voice(AudioClipPtr clip, bool waits) : Voice()
{
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    stream.emplace(std::move(clip));
    waitsForStream = waits;
}

Voice::~Voice()
{
    if (stream) {
        alSourcePlay(source); // Only a source that has played counts its whole queue as done when it stops.
        alSourceStop(source);
        DropPlayedChunks();
    }
    alDeleteSources(1, &source);
}

void Voice::Follow(const VoiceRequest& request, float seconds)
{
    if (request.pitch <= 0.0f) {
        Hush(seconds);
        return;
    }
    hushedFor = 0.0f;
    alSourcef(source, AL_GAIN, std::max(request.Loudness(), 0.0f));
    alSourcef(source, AL_PITCH, request.pitch);
    SetVector(source, AL_POSITION, request.offset);
    SetVector(source, AL_VELOCITY, request.velocity);

    if (stream) {
        DropPlayedChunks();
        QueueChunks();
    } else {
        alSourcei(source, AL_LOOPING, request.loops);
    }
    const ALint state = Property(AL_SOURCE_STATE);
    const bool hasEnded = state == AL_STOPPED && !stream; // A stream that has stopped only ran dry.
    if (state != AL_PLAYING && !hasEnded && Property(AL_BUFFERS_QUEUED) > 0)
        alSourcePlay(source);
}

bool Voice::FadeOut(float seconds)
{
    return Hush(seconds) && (!stream || stream->WindDown());
}

bool Voice::Hush(float seconds)
{
    alSourcef(source, AL_GAIN, 0.0f);
    const bool isSilent = hushedFor >= hushTime;
    hushedFor += std::min(seconds, hushTime);
    if (isSilent)
        alSourcePause(source);
    return isSilent;
}

ALint Voice::Property(ALenum name) const
{
    ALint value = 0;
    alGetSourcei(source, name, &value);
    return value;
}

void Voice::DropPlayedChunks()
{
    for (int played = Property(AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = AL_NONE;
        alSourceUnqueueBuffers(source, 1, &buffer);
        alDeleteBuffers(1, &buffer);
    }
}

void Voice::QueueChunks()
{
    while (Property(AL_BUFFERS_QUEUED) < (waitsForStream ? awaitedChunks : queuedChunks)) {
        const auto chunk = stream->Take(waitsForStream);
        if (!chunk)
            return;
        ALuint buffer = AL_NONE;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, chunk->data(), ALsizei(std::span(*chunk).size_bytes()),
                     sampleRate);
        alSourceQueueBuffers(source, 1, &buffer);
    }
}

} // namespace vorrel
