#pragma once

#include "engine/ui/text.h"
#include "engine/ui/widgets/slider.h"
#include "engine/ui/widgets/toggle.h"
#include "game/core/settings.h"
#include "game/ui/menus/selectable_button.h"
#include "game/ui/menus/setting_type.h"

namespace vorrel {

/// One row of the settings panel: a switch, a slider or a choice of texts that edits one setting in memory.
/// Jump flips a switch, and a confirm steps a choice on. Left and right change every kind: they move a slider by a
/// tenth, flip a switch, and step a choice back or on.
class SettingButton : public SelectableButton {
public:
    enum class SettingInputType { Other = -1, Toggle = 0, Slider = 1, Text = 2 };

    SettingType settingType = SettingType::Debug;
    SettingInputType settingInputType = SettingInputType::Other;
    Ref<vorrel::Toggle> toggle;
    Ref<vorrel::Slider> slider;
    Ref<vorrel::Text> text;

    void Setup(SettingType st);

    void UpdateInput() override;

protected:
    void OnCreated() override;

private:
    void Copy();
    /// +1 for the next entry, -1 for the one before; both wrap round.
    void StepText(int direction);
    float* SliderSetting() const;
    bool* ToggleSetting() const;

    Settings* ds = nullptr; ///< The record being edited, which the settings manager owns.
};

} // namespace vorrel
