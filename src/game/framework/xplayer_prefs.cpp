/*
 * Puts a static front on the one preference store that a World service holds. Setters run through
 * TrySet, which turns an exception into a log line and false, while getters and deletions call the
 * model directly and let a failed load reach their caller. The first use also creates the app
 * listener, whose notifications later lead back to Save. Values change in memory only, until Save
 * hands the folder and file name to the model.
 */
#include "game/framework/xplayer_prefs.h"

#include "engine/base/log.h"
#include "engine/platform/phone_host.h"
#include "engine/storage/user_data.h"
#include "game/framework/xplayer_prefs_app_listener.h"
#include "game/services/tl_core_utils.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

XPlayerPrefsState& State()
{
    return World::Get<XPlayerPrefsState>();
}

} // namespace

// The flag is set last on purpose: when GetSaveDirectory throws, the store still counts as not
// loaded, and the next use builds a fresh model and tries again. Setting it earlier would leave an
// empty model in use for the rest of the run.
void XPlayerPrefs::PreCheckSaveData()
{
    XPlayerPrefsState& state = State();
    if (state.isLoaded)
        return;
    XPlayerPrefsAppListener::Instance();
    state.saveModel = std::make_unique<XPlayerPrefsSaveModel>();
    state.saveModel->LoadFromData(GetSaveDirectory(), SaveFileName);
    state.isLoaded = true;
}

XPlayerPrefsSaveModel& XPlayerPrefs::Model()
{
    PreCheckSaveData();
    return *State().saveModel;
}

void XPlayerPrefs::Init()
{
    PreCheckSaveData();
}

// On a phone host each step needs the object from the step before; a result of another type
// becomes an empty HostValue, falls through the remaining steps and ends in the throw. Without a
// host, an unset user folder gives an empty string, and a folder that cannot be made canonical is
// returned as it stands.
std::string XPlayerPrefs::GetSaveDirectory()
{
    if (PhoneHost* host = Host()) {
        // The activity's own files: failures reach the caller, so that the store is loaded again at the next use.
        const HostValue activity = host->GetStaticField(TLCoreUtils::ENGINE_JAVA_CLASS, "currentActivity");
        const auto* activityObject = std::get_if<HostObject>(&activity);
        const HostValue files = activityObject ? host->CallMethod(*activityObject, "getFilesDir", {}) : HostValue();
        const auto* filesObject = std::get_if<HostObject>(&files);
        const HostValue path = filesObject ? host->CallMethod(*filesObject, "getCanonicalPath", {}) : HostValue();
        if (const auto* text = std::get_if<std::string>(&path))
            return *text;
        throw HostCallError("the activity has no files directory");
    }
    const std::filesystem::path& folder = World::Get<UserData>().folder;
    std::error_code unused;
    const std::filesystem::path canonical = std::filesystem::weakly_canonical(folder, unused);
    return folder.empty() ? std::string() : (canonical.empty() ? folder : canonical).string();
}

std::string XPlayerPrefs::GetSavePath()
{
    return (std::filesystem::path(GetSaveDirectory()) / SaveFileName).string();
}

// Model() is called inside the try, so a failed load is reported in the same way as a refused
// value. TrySetFloat with NaN, for instance, logs the model's message, returns false and leaves
// the old number in place.
template <class Set>
bool XPlayerPrefs::TrySet(Set set)
{
    try {
        set(Model());
        return true;
    } catch (const std::exception& error) {
        LogError("{}", error.what());
        return false;
    }
}

bool XPlayerPrefs::TrySetInt(std::string_view key, std::int32_t value)
{
    return TrySet([&](XPlayerPrefsSaveModel& model) { model.SetInt(key, value); });
}

bool XPlayerPrefs::TrySetFloat(std::string_view key, float value)
{
    return TrySet([&](XPlayerPrefsSaveModel& model) { model.SetFloat(key, value); });
}

bool XPlayerPrefs::TrySetBool(std::string_view key, bool value)
{
    return TrySet([&](XPlayerPrefsSaveModel& model) { model.SetBool(key, value); });
}

bool XPlayerPrefs::TrySetString(std::string_view key, std::string value)
{
    return TrySet([&](XPlayerPrefsSaveModel& model) { model.SetString(key, std::move(value)); });
}

bool XPlayerPrefs::TrySetVector2(std::string_view key, const Vec2& value)
{
    return TrySet([&](XPlayerPrefsSaveModel& model) { model.SetVector2(key, value); });
}

bool XPlayerPrefs::TrySetVector3(std::string_view key, const Vec3& value)
{
    return TrySet([&](XPlayerPrefsSaveModel& model) { model.SetVector3(key, value); });
}

// Each type has its own pool, so a key that was stored only as a float gives the default here.
std::int32_t XPlayerPrefs::GetInt(std::string_view key, std::int32_t defaultValue)
{
    return Model().GetInt(key, defaultValue);
}

float XPlayerPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return Model().GetFloat(key, defaultValue);
}

std::string XPlayerPrefs::GetString(std::string_view key, const std::string& defaultValue)
{
    return Model().GetString(key, defaultValue);
}

Vec2 XPlayerPrefs::GetVector2(std::string_view key, const Vec2& defaultValue)
{
    return Model().GetVector2(key, defaultValue);
}

Vec3 XPlayerPrefs::GetVector3(std::string_view key, const Vec3& defaultValue)
{
    return Model().GetVector3(key, defaultValue);
}

bool XPlayerPrefs::HasKey(std::string_view key)
{
    return Model().HasKey(key);
}

void XPlayerPrefs::DeleteKey(std::string_view key)
{
    Model().RemoveKey(key);
}

// Unlike DeleteKey, this saves at once, so the emptied store does not wait for the next
// notification.
void XPlayerPrefs::DeleteAll()
{
    Model().DeleteAll();
    Save();
}

// The folder is looked up before the model's own try block begins, so a HostCallError from it
// leaves this method instead of being logged there.
void XPlayerPrefs::Save()
{
    Model().Save(GetSaveDirectory(), SaveFileName, [] { Log("XPlayerPref Data saved."); });
}

} // namespace vorrel::com::pelidor::tolvane
