/*
 * Queues cut-scenes as showings and carries out what follows each one in UpdateMe. Both
 * PlayTimeline overloads end in PauseAndPlay, which records the showing, stops the clock and
 * starts the director. When a director stops, OnStopped only marks its showings; UpdateMe later
 * removes them, lifts the pause if none are left, and calls FollowPolice or FollowStory. Police
 * cut-scenes replace one another, while a story cut-scene is left running beside them.
 */
#include "game/world/cutscenes/city_timeline_manager.h"

#include "engine/base/enum_names.h"
#include "engine/storage/user_data.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/player/vinput_manager.h"
#include "game/ui/ui_manager.h"
#include "game/vehicles/swapping/vehicle_changer.h"
#include "game/world/boss_dog/boss_dog_gate.h"
#include "game/world/enemy_manager.h"
#include "game/world/era_manager.h"
#include "game/world/thrill_manager.h"
#include "kits/camera_rig/impulse_listener.h"
#include "kits/timeline/timeline_director.h"

namespace vorrel {
namespace {

/// Real seconds in which the blow that raised the level can still be seen.
constexpr float preRoll = 0.3f;

/// What is left of a cut-scene after a skip.
constexpr float skipRemainder = 0.1f;

// A missing key gives a null director, where at() alone would throw; PauseAndPlay treats null as a
// cut-scene that has already ended.
template <class Map>
Ref<TimelineDirector> DirectorOf(const Map& playables, typename Map::key_type key)
{
    return playables.contains(key) ? playables.at(key) : nullptr;
}

void EnableInput(bool isEnabled)
{
    if (VInputManager* input = VInputManager::Instance())
        input->IsEnableInput = isEnabled;
}

/// True once in the life of a save.
bool TakeFirstPlay()
{
    const bool isFirst = SaveStore().Load(SaveKeyUtility::FirstPlay, true);
    SaveStore().Save(SaveKeyUtility::FirstPlay, false);
    return isFirst;
}

} // namespace

void CityTimelineManager::OnFirstFrame()
{
    BGMManager::InitBGM_Normal();
    // The clock stands still during cut-scenes, so camera impulses have to run without it to be
    // seen there.
    for (ImpulseListener* listener : FindAll<ImpulseListener>())
        listener->ignoresTimeScale = true;
}

void CityTimelineManager::PlayTimeline(DisasterLevel level)
{
    BGMManager::StopBGM();
    if (EraManager::CurrentEra() == EraType::Normal) {
        // The order of the tests matters: TakeFirstPlay uses up the saved flag, so it must be
        // asked only for level E in the present.
        if (level == DisasterLevel::E && !TakeFirstPlay())
            return;
        if (level != DisasterLevel::E && level != DisasterLevel::A)
            BGMManager::PlayBGM(level);
        // The sitting dog is hidden for the length of the cut-scene; FollowPolice shows it again
        // if the meter then stands at A.
        if (level == DisasterLevel::A && bossDogGate)
            bossDogGate->DogSetActive(false);
    }
    StartRoutine(PlayPoliceAfterPreRoll(level));
}

Routine CityTimelineManager::PlayPoliceAfterPreRoll(DisasterLevel level)
{
    Log("Play ; {}", EnumName(level));
    if (level != DisasterLevel::E) {
        EnableInput(false);
        // Counted in real time, so the wait stays the same length whatever the time scale is.
        // Input is off only for this wait.
        co_await RealSeconds{preRoll};
        EnableInput(true);
    } else if (LoadBlack) {
        LoadBlack->SetActive(true);
        co_await EndOfFrame{};
        LoadBlack->SetActive(false);
    }

    // One stage, one show: a level that has been overtaken makes way, and its end is handled as usual.
    for (const Showing& earlier : showings) {
        // Stopping a director makes OnStopped mark its entry without removing it, so the list
        // keeps its size during this loop. Story cut-scenes are passed over.
        if (earlier.director && !earlier.story)
            earlier.director->Stop();
    }
    PauseAndPlay(DirectorOf(PolicePlayables, level), std::nullopt);
}

void CityTimelineManager::PlayTimeline(PlayableType type)
{
    if (type == PlayableType::BossDog)
        BGMManager::PlayBGM_BossDog();
    Log("Play ; {}", EnumName(type));
    PauseAndPlay(DirectorOf(NormalPlayables, type), type);
}

void CityTimelineManager::PauseAndPlay(Ref<TimelineDirector> director, std::optional<PlayableType> story)
{
    const bool canPlay = director && director->IsActiveAndEnabled();
    // A director that cannot play is recorded as already stopped, so the next UpdateMe still
    // carries out what follows it, without a pause.
    showings.push_back({.director = director, .story = story, .hasStopped = !canPlay});
    if (!canPlay)
        return;
    TimeScaleManager::ToZero();
    UIManager::CanvasEnabled(false);
    director->SetTime(0.0f);
    director->Play();
    director->stopped.Add(*this, &CityTimelineManager::OnStopped);
}

void CityTimelineManager::OnStopped(TimelineDirector& director)
{
    // Removed at each stop because PauseAndPlay adds it at each start; otherwise a replayed
    // director would call back more than once.
    director.stopped.Remove(*this, &CityTimelineManager::OnStopped);
    for (Showing& showing : showings)
        showing.hasStopped = showing.hasStopped || showing.director == Ref<TimelineDirector>(director);
}

void CityTimelineManager::SkipTimeline()
{
    Log("スキップする");
    for (const Showing& showing : showings) {
        // The jump never goes backwards: with a duration of 8 seconds, a skip at 3 goes to 7.9,
        // while one at 7.95 stays there.
        if (TimelineDirector* director = showing.director.Get(); director && !showing.hasStopped)
            director->SetTime(std::max(director->duration - skipRemainder, director->CurrentTime()));
    }
}

void CityTimelineManager::UpdateMe()
{
    // The ended showings are copied out before anything follows them, so a follow-up may add to
    // the list without disturbing the loops below.
    std::vector<Showing> ended;
    std::ranges::copy_if(showings, std::back_inserter(ended), &Showing::hasStopped);
    // Leaving here when nothing has ended keeps the HUD and the time scale from being reset on
    // every update.
    if (std::erase_if(showings, [](const Showing& showing) { return showing.hasStopped; }) == 0)
        return;

    // The pause is lifted before the follow-ups run, so one that starts another cut-scene can
    // pause the game again and have it last.
    if (showings.empty()) {
        UIManager::CanvasEnabled(true);
        TimeScaleManager::ToOne();
    }
    for (const Showing& showing : ended) {
        if (!showing.story)
            FollowPolice();
    }
    for (const Showing& showing : ended) {
        if (showing.story)
            FollowStory(*showing.story);
    }
}

void CityTimelineManager::FollowPolice()
{
    const ThrillManager* meter = ThrillManager::Instance();
    // The level is read now rather than remembered from the start: if the meter rose from B to A
    // during the cut-scene, A's wave and music follow. Without a meter it counts as E.
    const DisasterLevel level = meter ? meter->CurrentDisasterLV : DisasterLevel::E;
    if (EnemyManager* enemies = EnemyManager::Instance())
        enemies->EnemySpawn(level);
    if (level == DisasterLevel::A && EraManager::CurrentEra() == EraType::Normal && bossDogGate)
        bossDogGate->DogSetActive(true);
    BGMManager::ResumeBGM();
    BGMManager::PlayBGM(level);
}

void CityTimelineManager::FollowStory(PlayableType type)
{
    if (type == PlayableType::Bread)
        SoundManager::PlaySound(SoundIndex::Fanfare);
    else if (type == PlayableType::BossDeerEnd)
        SceneChanger::Load(SceneName::CityFutureBossDeer2);
    else if (type == PlayableType::SpaceEnd)
        SceneChanger::Load(SceneName::Hospital);
    else if (type == PlayableType::AKIRA && CurrentVehicle)
        std::exchange(CurrentVehicle, nullptr)->RideOnly();
}

} // namespace vorrel
