/*
 * Applies a language index to the interface, the saved settings, the dropdown and the logo. The
 * dropdown's change event and the first frame both go through SetLanguage, which applies and
 * saves, then calls ShowLanguage for the visible part. Enabling the panel again calls only
 * ShowLanguage, since nothing new has been chosen here. LocalizeCommand stands apart and just
 * raises its events from two keys.
 */
#include "game/ui/title/localize_english.h"

#include "engine/base/log.h"
#include "engine/input/input_state.h"
#include "game/core/language_utility.h"
#include "game/core/settings_manager.h"

namespace vorrel {
namespace {

constexpr int traditionalChinese = 2;
constexpr int simplifiedChinese = 3;

} // namespace

void LocalizeEnglish::SetLanguage(int index)
{
    const std::string_view name = index >= 0 && index < int(LanguageUtility::LanguageList.size())
                                      ? LanguageUtility::LanguageList[std::size_t(index)]
                                      : std::string_view();
    // An index out of range ends up here as an empty name, so neither the interface nor the saved
    // settings change.
    if (name.empty())
        return;
    LanguageUtility::SetLanguage(name);
    Log("{}に設定", name);
    if (Settings* settings = SettingsManager::VSettings()) {
        settings->Language = index;
        SettingsManager::Save();
    }
    ShowLanguage(index);
}

void LocalizeEnglish::ShowLanguage(int index)
{
    if (dropdown)
        dropdown->SetValue(index);
    // All logos go off before one comes on, so a single object may serve as the logo of more than
    // one script.
    for (const Ref<SceneObject>& logo : {logo_Normal, logo_C_Tra, logo_C_Sim}) {
        if (logo)
            logo->SetActive(false);
    }
    // Index 3 picks logo_C_Sim and 2 picks logo_C_Tra; any other index falls back to logo_Normal.
    const Ref<SceneObject>& shown = index == simplifiedChinese    ? logo_C_Sim
                                    : index == traditionalChinese ? logo_C_Tra
                                                                  : logo_Normal;
    if (shown)
        shown->SetActive(true);
}

void LocalizeEnglish::OnCreated()
{
    if (dropdown)
        dropdown->changed.Add(*this, &LocalizeEnglish::SetLanguage);
}

void LocalizeEnglish::OnEnabled()
{
    // Back from the settings, which may have changed the language while this panel was hidden.
    if (const Settings* settings = SettingsManager::VSettings(); settings && hasStarted)
        ShowLanguage(settings->Language);
}

void LocalizeEnglish::OnFirstFrame()
{
    const Settings* settings = SettingsManager::VSettings();
    const int index = settings ? settings->Language : LanguageUtility::defaultIndex;
    Log("言語index ; {}", index);
    SetLanguage(index);
    // Until this is set, OnEnabled does nothing, so the first display is left to SetLanguage
    // above.
    hasStarted = true;
}

void LocalizeCommand::UpdateMe()
{
    if (Input().KeyState(Key::Digit1).wentDown)
        Localize_English();
    if (Input().KeyState(Key::Digit2).wentDown)
        Localize_Japanese();
}

} // namespace vorrel
