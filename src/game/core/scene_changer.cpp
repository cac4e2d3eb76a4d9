/*
 * Prepares the running scene for a change and then brings in the loading scene. The target's name
 * does not travel as an argument: it is left in the preferences, where LoadSceneAcync picks it up.
 */
#include "game/core/scene_changer.h"

#include "engine/input/input_state.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/user_data.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/sound_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/core/time_scale_manager.h"

namespace vorrel {

void SceneChanger::Load(const std::string& sceneName)
{
    // The loading scene only comes with the next frame, so having asked for it counts too.
    if (Scenes().IsLoadedOrRequested(SceneName::LoadScene))
        return;

    if (const Template overlay = Resources().FindTemplate(overlayPath))
        Instantiate(overlay);
    // The cursor is freed here, whatever state the old scene had left it in.
    Screen().isCursorVisible = true;
    Screen().isCursorLocked = false;
    Input().ActivePad().StopVibration();
    BGMManager::StopBGM();
    SoundManager::SceneLoadStart();
    TimeScaleManager::ToOne();
    // Must be written before the loading scene's first frame, which opens the title if it finds no
    // name.
    Preferences().Save(SaveKeyUtility::LoadScene, sceneName.c_str());
    Scenes().Load(SceneName::LoadScene, LoadMode::Additive);
}

void SceneChanger::Reload()
{
    Load(Scenes().Active().Name());
}

} // namespace vorrel
