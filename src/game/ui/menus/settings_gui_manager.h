#pragma once

#include "game/core/singleton_behaviour.h"
#include "game/ui/menus/selectable_button_parent.h"
#include "game/ui/menus/setting_button.h"

#include <map>

namespace vorrel {

/// The settings panel. Opening it pauses the game and fills its rows from the settings; closing it applies and saves
/// them. It closes any menu first, and closing it goes back to that menu, still paused; without one it resumes the
/// game.
class SettingsGUIManager : public SingletonSerializedBehaviour<SettingsGUIManager> {
public:
    Ref<SelectableButtonParent> SettingParent;
    std::map<SettingType, Ref<SettingButton>> SettingButtonDictionary;

    static bool IsOpen();
    static void DoSettings(bool open);

    /// Back to the defaults, which keep the language, and shows them.
    void Reset();

    void ApplySettings_GUI();

private:
    Ref<SelectableButtonParent> menuBehind; ///< The pause menu that was open when the panel opened, if any.

protected:
    void OnFirstFrame() override;
};

/// What interface buttons call to open or close the settings panel: a frame later, so that the press that opened it
/// is not taken by its first row.
class SettingCall : public Component {
public:
    void DoSettings(bool open);

private:
    Routine OneFrameLater(bool open);
};

} // namespace vorrel
