#pragma once

#include "engine/audio/playback.h"
#include "engine/audio/stream_worker.h"
#include "engine/math/vector.h"

#include <AL/al.h>

namespace vorrel {

/// How one playback should sound in this frame.
struct VoiceRequest {
    Playback playback;
    float gain = 1.0f;
    float pitch = 1.0f; ///< 0 holds it.
    bool loops = false;
    Vec3 offset;   ///< From the listener, along the listener's axes; zero for a sound that has no place.
    Vec3 velocity; ///< Likewise.

    float Loudness() const { return gain * playback.volumeScale; }
};

/// One OpenAL source, following one playback. Private to the engine.
class Voice {
public:
    /// Plays a buffer, starting some seconds into it.
    Voice(ALuint buffer, double from);

    /// Streams the clip from its beginning. `waits` stalls the caller for late samples in place of leaving a gap.
    Voice(AudioClipPtr clip, bool waits);

    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Follow(const VoiceRequest& request, float seconds);

    /// Call it in every frame after the playback has ended. True once destroying the voice would neither click nor
    /// wait.
    bool FadeOut(float seconds);

private:
    Voice();

    /// Turns the voice down and then holds it; true from then on.
    bool Hush(float seconds);
    ALint Property(ALenum name) const;
    void DropPlayedChunks();
    void QueueChunks();

    ALuint source = AL_NONE;
    std::optional<StreamWorker> stream;
    bool waitsForStream = false;
    float hushedFor = 0.0f;
};

} // namespace vorrel
