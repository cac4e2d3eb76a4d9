/*
 * Turns input on a settings row into changes of the settings record. Setup must come first, since
 * it supplies the record and the row's type; until then UpdateInput does no more than its base,
 * and Copy and StepText do nothing. Switches and sliders change their widget, and Copy then
 * carries the widget's value into the record. Text rows skip Copy's route: StepText writes the new
 * choice itself.
 */
#include "game/ui/menus/setting_button.h"

#include "game/core/input_utility.h"
#include "game/core/language_utility.h"
#include "game/core/settings_manager.h"
#include "game/core/stick_input_manager.h"
#include "game/ui/menus/selectable_button_manager.h"

namespace vorrel {
namespace {

constexpr float stepsOverSlider = 10.0f;

} // namespace

void SettingButton::Setup(SettingType st)
{
    settingType = st;
    ds = SettingsManager::VSettings();
}

void SettingButton::UpdateInput()
{
    SelectableButton::UpdateInput();
    if (!ds)
        return;
    // Left and right held together cancel out: 1 - 1 = 0.
    const int sideways =
        int(StickInputManager::IsPressed_LeftStick_Right()) - int(StickInputManager::IsPressed_LeftStick_Left());
    if (settingInputType == SettingInputType::Toggle && toggle &&
        (InputUtility::GetButtonDown("Jump") || sideways != 0))
        toggle->SetOn(!toggle->IsOn());
    if (settingInputType == SettingInputType::Slider && slider && sideways != 0) {
        // The step is a share of the slider's own range, so one from 1 to 5 moves by (5 - 1) / 10
        // = 0.4.
        const float step = (slider->maxValue - slider->minValue) / stepsOverSlider;
        slider->SetValue(slider->Value() + float(sideways) * step);
    }
    // Only left and right are tested here, because a confirm reaches StepText through
    // ChoosedEvent.
    if (settingInputType == SettingInputType::Text && sideways != 0)
        StepText(sideways);
    Copy();
}

// The input type and the widgets are looked at once, here, so they must be set before creation for
// the row to react to its events.
void SettingButton::OnCreated()
{
    SelectableButton::OnCreated();
    if (settingInputType == SettingInputType::Text)
        ChoosedEvent.Add(*this, [this] { StepText(+1); });
    // A finger on a row's control also makes that row the chosen one, so that its value is kept.
    const auto choose = [this] {
        // The value is copied even when there is no manager or the row is not listed; only the
        // choosing depends on them.
        if (SelectableButtonManager* manager = SelectableButtonManager::Instance())
            manager->Change(*this);
        Copy();
    };
    if (toggle)
        toggle->changed.Add(*this, [choose](bool) { choose(); });
    if (slider)
        slider->changed.Add(*this, [choose](float) { choose(); });
}

void SettingButton::Copy()
{
    if (!ds)
        return;
    // The pointer is null when the row's type has no switch setting, so a widget of the wrong kind
    // writes nothing.
    if (bool* setting = ToggleSetting(); setting && toggle)
        *setting = toggle->IsOn();
    if (float* setting = SliderSetting(); setting && slider)
        *setting = slider->Value();
}

void SettingButton::StepText(int direction)
{
    if (!ds || !text)
        return;
    if (settingType == SettingType::Language) {
        const int count = int(LanguageUtility::LanguageList.size());
        // With three languages, stepping on from index 2 gives 3, which wraps to 0, and stepping
        // back from 0 gives -1, which wraps to 2.
        int next = LanguageUtility::IndexOf(text->text) + direction;
        if (next > count - 1)
            next = 0;
        if (next < 0) // Also for a shown text outside the list, which steps back to the last.
            next = count - 1;
        text->text = LanguageUtility::LanguageList[std::size_t(next)];
        // The record holds the index into LanguageList, not the name; the panel uses it to find
        // the text again.
        ds->Language = next;
        LanguageUtility::SetLanguage(next);
    } else if (settingType == SettingType::ResolutionIndex) {
        if (direction > 0) {
            SettingsManager::NextResolution();
        } else {
            const int count = int(SettingsManager::ResolitionScaleList.size());
            // Adding count before the remainder keeps the result from going negative: with five
            // entries, (0 + 5 - 1) % 5 = 4.
            SettingsManager::SetResolution((ds->ResoIndex + count - 1) % count);
        }
        // Read after the change, so that the row shows the resolution now in force.
        text->text = SettingsManager::GetCurrentResolutionPer();
    }
}

// Here and in ToggleSetting the caller must have checked ds, since the address is taken through
// it. The pointer leads into the live record, so writing to it edits the setting at once.
float* SettingButton::SliderSetting() const
{
    switch (settingType) {
    case SettingType::CameraSpeed:
        return &ds->CameraSpeed;
    case SettingType::Volume:
        return &ds->Volume;
    case SettingType::Volume_BGM:
        return &ds->Volume_BGM;
    case SettingType::Volume_SE:
        return &ds->Volume_SE;
    case SettingType::CameraDistance:
        return &ds->CameraDistance;
    default:
        return nullptr;
    }
}

bool* SettingButton::ToggleSetting() const
{
    // The full-screen switch only shows the setting.
    switch (settingType) {
    case SettingType::CameraInverse_X:
        return &ds->CameraInverse_X;
    case SettingType::CameraInverse_Y:
        return &ds->CameraInverse_Y;
    case SettingType::Vibration:
        return &ds->Vibration;
    case SettingType::WaterReflection:
        return &ds->WaterReflection;
    case SettingType::LowLoadMode:
        return &ds->LowLoadMode;
    default:
        return nullptr;
    }
}

} // namespace vorrel
