/*
 * Opens and closes the settings panel and keeps the game's pause, the menu behind it and the title
 * screen in step with it. On opening, ApplySettings_GUI binds each row to the settings record and
 * fills its widget; the rows then edit that record directly. On closing, the record is applied and
 * saved, and either the remembered menu returns or time runs again. SettingCall is the delayed way
 * in, which also switches the advertisement banner.
 */
#include "game/ui/menus/settings_gui_manager.h"

#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "game/core/language_utility.h"
#include "game/core/load_scene_acync.h"
#include "game/core/settings_manager.h"
#include "game/core/time_scale_manager.h"
#include "game/services/game_ad_manager.h"
#include "game/ui/menus/menu_manager.h"
#include "game/ui/title/title_manager.h"
#include "game/ui/ui_manager.h"

namespace vorrel {

namespace {

/// The menu panel of the scene's HUD or of a scene without one.
template <class Owner>
SelectableButtonParent* MenuBehind()
{
    // Serves both menu managers, as each offers Instance and MenuParent; null when there is no
    // manager or no menu.
    const Owner* owner = Owner::Instance();
    return owner ? owner->MenuParent.Get() : nullptr;
}

} // namespace

bool SettingsGUIManager::IsOpen()
{
    const SettingsGUIManager* manager = Instance();
    return manager && manager->SettingParent && manager->SettingParent->IsOpen();
}

void SettingsGUIManager::DoSettings(bool open)
{
    SettingsGUIManager* manager = Instance();
    // Under the loading screen the panel would pause the next scene, which has no way to close it.
    if (!manager || !manager->SettingParent || (open && LoadSceneAcync::IsLoading()))
        return;
    // Esc and the close button may both close the panel in one frame; the second must not resume a reopened menu.
    if (!open && !IsOpen())
        return;
    // Forgets the menu of an earlier opening, so that closing cannot bring back one that was not
    // open this time.
    if (open)
        manager->menuBehind = nullptr;
    for (SelectableButtonParent* menu : {MenuBehind<UIManager>(), MenuBehind<MenuManagerWithoutUIManager>()}) {
        // IsOpen has to be read before Close below, which sets the alpha to 0 and would make every
        // menu look closed. Closing also takes the menu's buttons out of the shared list before
        // the panel adds its own.
        if (menu && open && menu->IsOpen())
            manager->menuBehind = menu;
        if (menu)
            menu->Close();
    }

    TitleManager* title = TitleManager::Instance();
    if (!open)
        SettingsManager::ApplySettings();
    else if (title && title->panel_Title)
        title->panel_Title->SetActive(false);

    manager->SettingParent->SetActive(open);

    // Time stops only on opening. On closing it restarts just in the last branch, where no menu is
    // waiting, so a reopened menu finds the game still paused.
    if (open) {
        TimeScaleManager::ToZero();
        manager->ApplySettings_GUI();
    } else if (SelectableButtonParent* menu = manager->menuBehind.Get()) {
        // Back to the menu that opened the panel, still paused: leaving the settings is one step back, not two.
        manager->menuBehind = nullptr;
        menu->Open();
        SettingsManager::Save();
    } else {
        TimeScaleManager::ToOne();
        SettingsManager::Save();
    }

    // The title's own panel gives way to the settings and comes back after them. The cursor is
    // freed here only when there is a title manager.
    if (title && !open && title->panel_Title) {
        title->panel_Title->SetActive(true);
    } else if (title && open) {
        Screen().isCursorLocked = false;
        Screen().isCursorVisible = true;
    }
}

void SettingsGUIManager::Reset()
{
    Log("Reset");
    SettingsManager::Reset();
    // The rows must be refilled along with the record. Otherwise the chosen row's next Copy would
    // write its old slider or switch value over the default.
    ApplySettings_GUI();
}

void SettingsGUIManager::ApplySettings_GUI()
{
    Log("ApplySettings_GUI");
    const Settings* settings = SettingsManager::VSettings();
    if (!settings)
        return;
    for (const auto& [type, row] : SettingButtonDictionary) {
        if (!row)
            continue;
        // The map's key decides the row's type and replaces whatever was set on the row. Binding
        // comes before the widgets are touched, so that a change event they raise is copied into
        // the right setting.
        row->Setup(type);
        // This helper and the next skip a row that lacks the widget its type calls for.
        const auto slide = [&row](float value) {
            if (row->slider)
                row->slider->SetValue(value);
        };
        const auto turn = [&row](bool isOn) {
            if (row->toggle)
                row->toggle->SetOn(isOn);
        };
        // All the types are listed and there is no default, so a compiler that checks switches
        // over enums can point out a new type left unhandled here.
        switch (type) {
        case SettingType::CameraSpeed:
            slide(settings->CameraSpeed);
            break;
        case SettingType::Volume:
            slide(settings->Volume);
            break;
        case SettingType::Volume_BGM:
            slide(settings->Volume_BGM);
            break;
        case SettingType::Volume_SE:
            slide(settings->Volume_SE);
            break;
        case SettingType::CameraDistance:
            slide(settings->CameraDistance);
            break;
        case SettingType::CameraInverse_X:
            turn(settings->CameraInverse_X);
            break;
        case SettingType::CameraInverse_Y:
            turn(settings->CameraInverse_Y);
            break;
        case SettingType::Vibration:
            turn(settings->Vibration);
            break;
        case SettingType::FullScreen:
            turn(settings->FullScreen);
            break;
        case SettingType::WaterReflection:
            turn(settings->WaterReflection);
            break;
        case SettingType::LowLoadMode:
            turn(settings->LowLoadMode);
            break;
        case SettingType::Language:
            // The stored language is used directly as an index, so it must lie within
            // LanguageList.
            if (row->text)
                row->text->text = LanguageUtility::LanguageList[std::size_t(settings->Language)];
            break;
        case SettingType::ResolutionIndex:
            if (row->text)
                row->text->text = SettingsManager::GetCurrentResolutionPer();
            break;
        case SettingType::UpdateTranslation:
        case SettingType::Debug:
            break;
        }
    }
}

void SettingsGUIManager::OnFirstFrame()
{
    // Closes the panel itself rather than through DoSettings, so that starting a scene neither
    // saves the settings nor touches the time scale.
    if (SettingParent)
        SettingParent->Close();
}

void SettingCall::DoSettings(bool open)
{
    if (!SettingsGUIManager::Instance())
        return;
    StartRoutine(OneFrameLater(open));
}

Routine SettingCall::OneFrameLater(bool open)
{
    // The request is carried out on the next frame, so DoSettings judges the state of that moment,
    // such as whether a scene is loading, not that of the press.
    co_await NextFrame{};
    SettingsGUIManager::DoSettings(open);
    // No advertisement banner while the panel is open.
    auto& ads = com::pelidor::tolvane::GameAdManager::Instance();
    if (open)
        ads.RemoveBanner();
    else
        ads.ShowBanner();
}

} // namespace vorrel
