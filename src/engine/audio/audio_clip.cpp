/*
 * Each constructor fills just one of the two producers, and that choice decides whether the clip
 * counts as streamed.
 */
#include "engine/audio/audio_clip.h"

namespace vorrel {

AudioClip::AudioClip(std::string clipName, float seconds, Renderer renderer)
    : name(std::move(clipName)), length(seconds), render(std::move(renderer))
{
}

AudioClip::AudioClip(std::string clipName, float seconds, StreamOpener opener)
    : name(std::move(clipName)), length(seconds), openStream(std::move(opener))
{
}

} // namespace vorrel
