/*
 * Holds the player's settings and sends them out to language, sound, camera and screen. The record
 * is loaded on first use and then kept in vSettings, and VSettings hands out a pointer to that
 * copy. A change made through the pointer is neither stored nor applied by itself: Save writes the
 * record, and ApplySettings passes the values on. Without a manager VSettings gives null, which
 * its callers here check for.
 */
#include "game/core/settings_manager.h"

#include "engine/audio/audio_output.h"
#include "engine/base/log.h"
#include "engine/platform/screen.h"
#include "engine/platform/web_address.h"
#include "engine/storage/stored_records.h"
#include "engine/storage/user_data.h"
#include "engine/ui/phrases.h"
#include "game/audio/sound_manager.h"
#include "game/core/constant_scriptable.h"
#include "game/core/language_utility.h"
#include "game/core/save_key_utility.h"
#include "game/player/camera/camera_shake.h"
#include "game/player/vorrel_manager.h"
#include "game/services/tl_core_utils.h"

namespace vorrel {
namespace {

constexpr int framesLockedTo60 = 60;
constexpr int framesOtherwise = 30;

SettingsManager* Manager()
{
    SettingsManager* manager = SettingsManager::Instance();
    if (!manager)
        Log("SettingsManagerない");
    return manager;
}

} // namespace

Settings* SettingsManager::VSettings()
{
    SettingsManager* manager = Manager();
    // The pointer leads to the manager's own copy, so a write through it is seen by the other
    // readers. It must not outlive the manager.
    return manager ? &manager->Loaded() : nullptr;
}

Settings& SettingsManager::Loaded()
{
    if (vSettings)
        return *vSettings;
    Settings loaded = LoadRecord(SaveStore(), SaveKeyUtility::SettingsKey, Settings());
    if (loaded.Inithialized)
        Log("データがあった");
    else
        loaded.Init();
    // A language from a later version, or a damaged record, is not ours to show.
    if (LanguageUtility::Code(loaded.Language).empty())
        loaded.Language = Settings().Language;
    // Done before the copy is kept, so no reader meets a number out of range. ResoIndex is not
    // covered here; SetResolution turns a bad one into 0.
    loaded.KeepInRange();
    Log("Load Settings");
    // Only the copy in memory is filled. A language taken from the system or a corrected number
    // reaches the store with the next Save.
    return vSettings.emplace(loaded);
}

void SettingsManager::SetVSettings(const Settings& value)
{
    if (SettingsManager* manager = Manager()) {
        // The copy must be replaced before Save, which reads it back through VSettings. Applying
        // the new values is left to the caller.
        manager->vSettings = value;
        Save();
    }
}

void SettingsManager::ApplySettings()
{
    const Settings* settings = VSettings();
    if (!settings)
        return;
    LanguageUtility::SetLanguage(settings->Language);
    World::Get<AudioOutput>().listenerVolume = settings->Volume;
    SoundManager::VolumeChange(ConstantScriptable::Sound_BGM, settings->Volume_BGM);
    SoundManager::VolumeChange(ConstantScriptable::Sound_SE, settings->Volume_SE);
    // Cut-scene sound has its own mixer group but no setting of its own, so it follows the
    // effects' volume.
    SoundManager::VolumeChange(ConstantScriptable::Sound_SE_Timeline, settings->Volume_SE);
    // Where the hub or its shake script is absent, the distance is left out; it takes effect when
    // the settings are next applied with both present.
    if (VorrelManager* hub = VorrelManager::Instance(); hub && hub->CameraShakeScript)
        hub->CameraShakeScript->cameraDistance = settings->CameraDistance;
    SetResolution(settings->ResoIndex);
    Screen().isResolutionFitted = settings->AutoResolution;
    Screen().targetFrameRate = settings->FPSLockTo60() ? framesLockedTo60 : framesOtherwise;
}

void SettingsManager::Save()
{
    if (const Settings* settings = VSettings()) {
        Log("Save Settings");
        SaveRecord(SaveStore(), SaveKeyUtility::SettingsKey, *settings);
    }
}

void SettingsManager::Reset()
{
    const Settings* settings = VSettings();
    if (!settings)
        return;
    // The language and whether it was ever chosen outlive a reset, also in the stored record.
    Settings defaults;
    defaults.Language = settings->Language;
    defaults.Inithialized = settings->Inithialized;
    // This overwrites the object that settings points to, so both kept fields are copied out
    // beforehand. It stores the defaults but does not apply them, hence the call that follows.
    SetVSettings(defaults);
    ApplySettings();
}

void SettingsManager::SetResolution(int index)
{
    Settings* settings = VSettings();
    if (!settings)
        return;
    // The index may come from a stored record, so one outside the list falls back to the first
    // scale.
    if (index < 0 || index >= int(ResolitionScaleList.size()))
        index = 0;
    // Changes the copy in memory only; storing it takes a Save.
    settings->ResoIndex = index;
    Screen().renderScale = ResolitionScaleList[std::size_t(index)];
}

void SettingsManager::NextResolution()
{
    Settings* settings = VSettings();
    if (!settings)
        return;
    // Automatic, then each fixed scale from the full size down, then automatic again.
    const bool isLast = settings->ResoIndex >= int(ResolitionScaleList.size()) - 1;
    // With a list of three scales, automatic leads to index 0, then come 1 and 2, and after 2 it
    // is automatic again with the index back at 0.
    const int next = settings->AutoResolution ? 0 : isLast ? 0 : settings->ResoIndex + 1;
    // Comes after next has been worked out, because that needs the old value of AutoResolution.
    settings->AutoResolution = !settings->AutoResolution && isLast;
    Screen().isResolutionFitted = settings->AutoResolution;
    SetResolution(next);
}

std::string SettingsManager::GetCurrentResolutionPer()
{
    const Settings* settings = VSettings();
    if (settings && settings->AutoResolution)
        return Phrase("settings.render_scale.auto");
    // Without settings the index is -1, which fails the range check below and gives "0%".
    const int index = settings ? settings->ResoIndex : -1;
    const float scale =
        index >= 0 && index < int(ResolitionScaleList.size()) ? ResolitionScaleList[std::size_t(index)] : 0.0f;
    // The cast drops the fraction: a scale of 0.125 would read "12%".
    return std::to_string(int(scale * 100.0f)) + "%";
}

void SettingsManager::openURL(const std::string& url)
{
    OpenWebAddress(url);
}

void SettingsManager::OnFirstFrame()
{
    // The first frame applies the stored settings, loading them first if nobody has asked for them
    // yet.
    ApplySettings();
    if (pp && !TLCoreUtils::GetGameConf().ShowContact)
        pp->SetActive(false);
}

} // namespace vorrel
