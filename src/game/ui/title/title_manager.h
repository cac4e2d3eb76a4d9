#pragma once

#include "engine/ui/widgets/toggle.h"
#include "game/core/singleton_behaviour.h"

namespace vorrel {

/// The title screen: it forgets what lasts one visit, plays the title music, shows the title panel and starts the
/// game. Where the packaging asks for consent, Start waits for the consent switch.
class TitleManager : public SingletonBehaviour<TitleManager> {
public:
    static constexpr const char* consentKey = "zlektoggle"; ///< In the preferences: 1 once the player agreed.

    Ref<SceneObject> panel_Title;
    Ref<SceneObject> panel_DeleteData; ///< Asks whether to erase the saved game.
    Ref<SceneObject> panel_Cadpa;      ///< The age-rating notice.
    Ref<SceneObject> Cadpa;            ///< The button that opens it.
    Ref<SceneObject> zelkText;         ///< A line with the maker's address.
    Ref<Toggle> zlektoggle;            ///< The player agrees to the user agreement and the privacy policy.

    // The packaging's switches; ours asks for neither.
    bool showContact = false;
    bool showExternalLinks = false;

    void StartTitle();
    void onToggleChange();
    void StartScene();
    void FinishedCheckAd();
    void ShowDeleteDataPanel(bool active);
    void OnClickCadpa(bool isshow);
    void openURL(const std::string& url);

protected:
    void OnFirstFrame() override;
};

} // namespace vorrel
