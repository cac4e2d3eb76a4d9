/*
 * Plays the ending as a routine that stops game time first and gives it back through
 * TimelinePlayed when the director reports that it has stopped.
 */
#include "game/ui/scene_components/hospital.h"

#include "engine/platform/screen.h"
#include "game/audio/bgm_manager.h"
#include "game/core/time_scale_manager.h"
#include "kits/timeline/timeline_director.h"

namespace vorrel {

void Hospital::OnFirstFrame()
{
    Screen().isCursorVisible = false;
    Screen().isCursorLocked = true;
    if (ending)
        StartRoutine(Play(ending));
}

void Hospital::PlayTimeline(TimelineDirector& director)
{
    StartRoutine(Play(director));
}

Routine Hospital::Play(Ref<TimelineDirector> director)
{
    if (director == ending && LoadBlack) {
        LoadBlack->SetActive(true);
        // Holds the black object on until the frame ends, so that it is drawn before it is hidden
        // again.
        co_await EndOfFrame{};
        LoadBlack->SetActive(false);
        BGMManager::StopBGM();
    }
    if (!ending)
        co_return;
    TimeScaleManager::ToZero();
    ending->SetTime(0.0f);
    ending->Play();
    ending->stopped.Add(*this, &Hospital::TimelinePlayed);
}

void Hospital::TimelinePlayed(TimelineDirector& director)
{
    TimeScaleManager::ToOne();
    // The handler takes itself off, since Play adds it again for each showing.
    director.stopped.Remove(*this, &Hospital::TimelinePlayed);
}

} // namespace vorrel
