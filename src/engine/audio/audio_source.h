#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// Plays clips, on real time: a pause of the game does not stop it. Whether it is playing follows from the world's
/// clock alone, so a run is the same with and without a sound device. The fields may be changed while it plays.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    std::string group; ///< The mixer group that it plays through; the master when empty.
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loops = false;
    bool playsWhenEnabled = false;
    bool isSpatial = false;   ///< Heard from its object's place, with doppler.
    float minDistance = 5.0f; ///< Full volume within this many metres.
    float maxDistance = 80.0f;

    /// From the beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool IsPlaying() const;

    /// Plays over whatever else the source is playing, to its end.
    void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1.0f);
};

/// The ears. The newest running listener counts; without one, spatial sounds are heard from the origin.
class AudioListener : public Component {};

} // namespace vorrel
