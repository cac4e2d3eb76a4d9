#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_object.h"
#include "kits/timeline/track.h"

namespace vorrel {

/// Plays a staged scene made of tracks. It runs on real time, so it plays while the game is paused, and so do the
/// animators and particles that its tracks drive.
class TimelineDirector : public Component {
public:
    float duration = 1.0f;

    /// Optional. Runs once, at the start of the first playing: the time to add tracks that are costly to make.
    std::function<void()> prepare;

    /// Once for each playing, whether it ran out or was stopped.
    Event<TimelineDirector&> stopped;

    /// Tracks are evaluated in the order in which they were added.
    template <std::derived_from<Track> T>
    T& AddTrack()
    {
        return static_cast<T&>(*tracks.emplace_back(std::make_unique<T>()));
    }

    /// From the current time.
    void Play();

    /// Also puts the time back to 0.
    void Stop();

    bool IsPlaying() const { return isPlaying; }
    float CurrentTime() const { return time; }

    /// A jump forwards still fires the signals that it passes.
    void SetTime(float seconds);

protected:
    void OnDirect() override;
    void OnDisabled() override { Stop(); }

private:
    std::vector<std::unique_ptr<Track>> tracks;
    float time = 0.0f;
    std::optional<float> shownTime; ///< Nothing until the first frame of a playing.
    bool isPlaying = false;
    bool hasJumped = false;
};

} // namespace vorrel
