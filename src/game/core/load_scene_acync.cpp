/*
 * Reads the wanted scene's name from the preferences, starts loading it in the background and
 * follows it with a routine. Each frame that routine moves a smoothed progress value towards the
 * real one and shows it on the slider and the picture. The new scene may take over once the shown
 * value passes 0.8, or earlier through StartButtonPressed.
 */
#include "game/core/load_scene_acync.h"

#include "engine/storage/user_data.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_name.h"
#include "game/services/tl_core_utils.h"

namespace vorrel {
namespace {

constexpr float activationProgress = 0.8f;

} // namespace

void LoadSceneAcync::StartButtonPressed()
{
    if (asyncLoad)
        asyncLoad->allowActivation = true;
}

void LoadSceneAcync::OnFirstFrame()
{
    StartButton->SetActive(false);
    if (!TLCoreUtils::GetGameConf().ShowContact)
        Warning->SetActive(false);
    sceneName = Preferences().Load(SaveKeyUtility::LoadScene, "");
    // The request is used up once read; without a new one, the next run opens the title.
    Preferences().Save(SaveKeyUtility::LoadScene, "");
    if (sceneName.empty())
        sceneName = SceneName::Title;
    // The animator must not advance by itself, because LoadScene sets its position each frame.
    animator->speed = 0.0f;
    StartRoutine(LoadScene());
}

Routine LoadSceneAcync::LoadScene()
{
    Log("sceneName : {}", sceneName);
    asyncLoad = Scenes().LoadAsync(sceneName);
    if (!asyncLoad)
        asyncLoad = Scenes().LoadAsync(SceneName::Title);
    asyncLoad->allowActivation = false;

    float lastProg = 0.0f;
    while (!asyncLoad->IsDone()) {
        // At 60 frames a second, a step covers 5 / 60, or a twelfth, of the remaining gap.
        lastProg = Lerp(lastProg, asyncLoad->Progress(), sliderMoveSpeed * Time().Delta());
        loadSlider->SetValue(lastProg);
        animator->Play(pictureState, lastProg);
        if (lastProg > activationProgress)
            asyncLoad->allowActivation = true;
        co_await NextFrame{};
    }
}

} // namespace vorrel
