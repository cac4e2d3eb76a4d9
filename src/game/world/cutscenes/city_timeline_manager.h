#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/world/disaster_level.h"

#include <map>

namespace vorrel {

class BossDogGate;
class TimelineDirector;
class VehicleChanger;

/// The story's cut-scenes.
enum class PlayableType {
    Other,
    Robo,
    Gun,
    BossDog,
    Bread,
    AKIRA,
    TimeTravel,
    BossDeerStand = 8,
    BossDeerEnd,
    SpaceEnd = 11,
};

/// Plays the cut-scenes, with the game paused and the HUD off until the last of them has ended.
/// A level or type without a director goes straight to what would follow it.
class CityTimelineManager : public SingletonSerializedBehaviour<CityTimelineManager> {
public:
    std::map<DisasterLevel, Ref<TimelineDirector>> PolicePlayables;
    std::map<PlayableType, Ref<TimelineDirector>> NormalPlayables;
    Ref<SceneObject> LoadBlack;         ///< Covers the frame before the opening cut-scene.
    Ref<BossDogGate> bossDogGate;       ///< Its sitting dog keeps out of level A's cut-scene.
    Ref<VehicleChanger> CurrentVehicle; ///< Waits for the special bike's cut-scene to end before it is ridden.

    /// Its end sends the wave of the level that the meter then shows, and starts that level's music.
    /// In the present, level E's plays only on the very first play.
    void PlayTimeline(DisasterLevel level);

    void PlayTimeline(PlayableType type);

    bool IsTimelinePlaying() const { return !showings.empty(); }

    /// Jumps to just before the end, so that what follows a cut-scene still happens.
    void SkipTimeline();

    void UpdateMe() override;

protected:
    void OnFirstFrame() override;

private:
    /// A cut-scene from its start until its end has been handled.
    struct Showing {
        Ref<TimelineDirector> director;
        std::optional<PlayableType> story; ///< Nothing for a police cut-scene.
        bool hasStopped = false;
    };

    Routine PlayPoliceAfterPreRoll(DisasterLevel level);
    void PauseAndPlay(Ref<TimelineDirector> director, std::optional<PlayableType> story);
    void OnStopped(TimelineDirector& director);
    void FollowPolice();
    void FollowStory(PlayableType type);

    std::vector<Showing> showings;
};

} // namespace vorrel
