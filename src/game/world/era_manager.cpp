/*
 * Plays a warp show and then loads another scene. GoTo picks the destination by era, and its
 * overload with a scene name pauses the game, blocks input, hides the canvas and hands over to the
 * Travel routine. That overload also sets _IsTravering, which nothing here clears again.
 */
#include "game/world/era_manager.h"

#include "engine/storage/user_data.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"
#include "game/player/vinput_manager.h"
#include "game/player/vorrel_manager.h"
#include "game/ui/ui_manager.h"
#include "game/world/zone_type.h"

namespace vorrel {

void EraManager::GoTo()
{
    StartShow(wormhole.Get());
    if (_CurrentEra == EraType::Future) {
        SaveStore().Save(SaveKeyUtility::CurrentZoneType, ZoneType::TimeTravel);
        GoTo(SceneName::City);
    } else if (_CurrentEra == EraType::Normal) {
        GoTo(SceneName::CityFuture);
    }
}

void EraManager::GoTo(const std::string& sceneName)
{
    TimeScaleManager::ToZero();
    SaveStore().Save(SaveKeyUtility::TimeTraveled, true);
    if (animator)
        animator->speed = 0.0f;
    if (VorrelManager::Instance()) {
        if (VInputManager* input = VInputManager::Instance())
            input->IsEnableInput = false;
    }
    UIManager::CanvasEnabled(false);
    _IsTravering = true;
    StartRoutine(Travel(sceneName));
}

void EraManager::GoToBossDeer()
{
    StartShow(wormhole2.Get());
    GoTo(SceneName::CityFutureBossDeer);
}

void EraManager::StartShow(SceneObject* warp)
{
    SoundManager::PlaySound(SoundIndex::TimeTravel);
    BGMManager::PlayBGM_WARP();
    if (warp)
        warp->SetActive(true);
}

// Taken by value: the routine outlives the call that started it, and a reference could dangle
// during the wait.
Routine EraManager::Travel(std::string sceneName)
{
    // Waits in real time, since the game is paused and game seconds would not pass.
    co_await RealSeconds{travelSeconds};
    SceneChanger::Load(sceneName);
}

} // namespace vorrel
