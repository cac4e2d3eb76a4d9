#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/motion_tracker.h"
#include "engine/audio/playback.h"
#include "engine/scene/scene_object.h"

namespace vorrel {

/// Plays clips, on real time: a pause of the game does not stop it. Whether it is playing follows from the world's
/// clock alone, so a run is the same with and without a sound device. The fields may be changed while it plays;
/// another `clip` stops it. Disabling it ends everything that it plays, and a disabled source starts nothing.
class AudioSource : public Component {
public:
    AudioClipPtr clip;
    std::string group; ///< The mixer group that it plays through; the master when empty.
    float volume = 1.0f;
    float pitch = 1.0f; ///< 0 holds the sound.
    bool loops = false;
    bool playsWhenEnabled = false;
    bool isSpatial = false;    ///< Heard from its object's place, with doppler.
    float minDistance = 5.0f;  ///< Full volume within this many metres.
    float maxDistance = 80.0f; ///< Silent beyond this.

    /// From the beginning.
    void Play();
    /// Moves the playing clip to that many seconds in; nothing while it is not playing.
    void SetTime(double seconds);
    void Stop();
    void Pause() { isPaused = true; }
    void UnPause() { isPaused = false; }

    /// Whether `clip` is playing. One-shots do not count.
    bool IsPlaying() const { return HoldsClip() && !isPaused; }

    /// Plays over whatever else the source is playing, to its end.
    void PlayOneShot(const AudioClipPtr& sound, float volumeScale = 1.0f);

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class AudioOutput;

    bool CanPlay() const { return IsEnabled() && Object().IsActive(); }
    bool HoldsClip() const { return playback && playback->clip == clip; }
    void Advance(double seconds);

    std::optional<Playback> playback;
    std::vector<Playback> oneShots;
    bool isPaused = false;
    MotionTracker motion;
};

/// The ears. The newest running listener counts; without one, spatial sounds are heard from the origin.
class AudioListener : public Component {
protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

} // namespace vorrel
