/*
 * Sets up the title screen and carries the player from it into the city. The first frame frees the
 * cursor, starts the music, shows the panel, and then hides or restores controls according to the
 * app switches and the stored consent. StartScene checks the consent and passes on to
 * FinishedCheckAd, which shows the interstitial, records that the title was passed and loads the
 * city. The other methods are small handlers that show panels, store the toggle or open an
 * address.
 */
#include "game/ui/title/title_manager.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/web_address.h"
#include "engine/storage/user_data.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_key_utility.h"
#include "game/core/scene_changer.h"
#include "game/core/scene_name.h"
#include "game/framework/xplayer_prefs.h"
#include "game/services/game_ad_manager.h"
#include "game/services/tl_core_utils.h"

namespace vorrel {

using com::pelidor::tolvane::XPlayerPrefs;

void TitleManager::StartTitle()
{
    Log("StartTitle");
    if (panel_Title)
        panel_Title->SetActive(true);
}

void TitleManager::onToggleChange()
{
    if (zlektoggle)
        XPlayerPrefs::SetInt(consentKey, zlektoggle->IsOn() ? 1 : 0);
}

void TitleManager::StartScene()
{
    // A missing toggle counts as no consent. That stops the start only when ShowContact is on;
    // with it off the toggle is hidden and could not be ticked.
    const bool hasConsent = zlektoggle && zlektoggle->IsOn();
    if (!hasConsent && TLCoreUtils::GetGameConf().ShowContact) {
        TLCoreUtils::ShowAlertDialog(consentDialogTitle, consentDialogText);
        return;
    }
    FinishedCheckAd();
}

void TitleManager::FinishedCheckAd()
{
    com::pelidor::tolvane::GameAdManager::Instance().ShowInterstitial();
    SaveStore().Save(SaveKeyUtility::TitleAfter, true);
    SceneChanger::Load(SceneName::City);
}

void TitleManager::ShowDeleteDataPanel(bool active)
{
    // The two panels take turns: true swaps the title for the delete question, false swaps them
    // back.
    if (panel_Title)
        panel_Title->SetActive(!active);
    if (panel_DeleteData)
        panel_DeleteData->SetActive(active);
}

void TitleManager::OnClickCadpa(bool isshow)
{
    if (panel_Cadpa)
        panel_Cadpa->SetActive(isshow);
}

void TitleManager::openURL(const std::string& url)
{
    OpenWebAddress(url);
}

void TitleManager::OnFirstFrame()
{
    SaveKeyUtility::ResetWhenQuit();
    Screen().isCursorVisible = true;
    Screen().isCursorLocked = false;
    BGMManager::PlayBGM_Title();
    StartTitle();
    const TLCoreUtils::GameConf switches = TLCoreUtils::GetGameConf();
    if (!switches.ShowExternalLinks && zelkText)
        zelkText->SetActive(false);
    if (!switches.ShowContact) {
        if (Cadpa)
            Cadpa->SetActive(false);
        if (zlektoggle)
            zlektoggle->Object().SetActive(false);
    }
    // Restores the choice that onToggleChange stored; with no stored value the default 0 leaves
    // the toggle as the scene set it.
    if (zlektoggle && XPlayerPrefs::GetInt(consentKey, 0) == 1)
        zlektoggle->SetOn(true);
    UserData& data = World::Get<UserData>();
    // The exchange marks the notice as said in UserData, not in this component, so a later visit
    // to the title does not repeat it.
    if (!data.isWritable && !std::exchange(data.hasSaidNotWritable, true))
        StartRoutine(ShowNotKeptNotice());
}

Routine TitleManager::ShowNotKeptNotice()
{
    if (!notKeptNotice)
        co_return;
    notKeptNotice->SetActive(true);
    co_await RealSeconds{notKeptNoticeTime}; // Real time, so that it goes also while a dialog holds the game.
    // Tested again because the notice may have gone during the wait.
    if (notKeptNotice)
        notKeptNotice->SetActive(false);
}

} // namespace vorrel
