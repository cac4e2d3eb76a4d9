#pragma once

#include "engine/ui/widgets/toggle.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// The title screen: it forgets what lasts one visit, plays the title music, shows the title panel and starts the
/// game. Where the packaged app switches ask for consent, Start waits for the consent switch.
class TitleManager : public SingletonBehaviour<TitleManager> {
public:
    /// In the maker's preference file: 1 once the player agreed.
    static constexpr const char* consentKey = "zlektoggle";
    static constexpr const char* consentDialogTitle = "提示";
    static constexpr const char* consentDialogText = "进入游戏前需仔细阅读并同意游戏用户协议和隐私保护协议";

    Ref<SceneObject> panel_Title;
    Ref<SceneObject> panel_DeleteData; ///< Asks whether to erase the saved game.
    Ref<SceneObject> panel_Cadpa;      ///< The age-rating notice.
    Ref<SceneObject> Cadpa;            ///< The button that opens it.
    Ref<SceneObject> zelkText;         ///< A line with the maker's address.
    Ref<Toggle> zlektoggle;            ///< The player agrees to the user agreement and the privacy policy.
    Ref<SceneObject> notKeptNotice;    ///< Says that progress will not be kept, when the save folder is not writable.
    float notKeptNoticeTime = 10.0f;   ///< Real seconds that it stays.

    void StartTitle();
    void onToggleChange();
    void StartScene();
    void FinishedCheckAd();
    void ShowDeleteDataPanel(bool active);
    void OnClickCadpa(bool isshow);
    void openURL(const std::string& url);

protected:
    void OnFirstFrame() override;

private:
    Routine ShowNotKeptNotice();
};

} // namespace vorrel
