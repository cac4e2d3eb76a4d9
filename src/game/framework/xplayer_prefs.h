#pragma once

#include "engine/scene/world.h"
#include "game/framework/xplayer_prefs_save_model.h"

#include <memory>

namespace vorrel::com::pelidor::tolvane {

/// The maker's typed preferences. Every call but the two folder queries loads the store first if need be. Setters do
/// not save: values reach the file at the next save, which the app listener makes when the game goes to the
/// background and when it quits.
class XPlayerPrefs {
public:
    static constexpr const char* SaveFileName = "xplayerprefs.sav";

    static void Init();

    /// Where the game keeps its own files.
    static std::string GetSaveDirectory();
    static std::string GetSavePath();

    static bool TrySetInt(std::string_view key, std::int32_t value);
    static bool TrySetFloat(std::string_view key, float value);
    static bool TrySetBool(std::string_view key, bool value);
    static bool TrySetString(std::string_view key, std::string value);
    static bool TrySetVector2(std::string_view key, const Vec2& value);
    static bool TrySetVector3(std::string_view key, const Vec3& value);

    static void SetInt(std::string_view key, std::int32_t value) { TrySetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { TrySetFloat(key, value); }
    static void SetBool(std::string_view key, bool value) { TrySetBool(key, value); }
    static void SetString(std::string_view key, std::string value) { TrySetString(key, std::move(value)); }
    static void SetVector2(std::string_view key, const Vec2& value) { TrySetVector2(key, value); }
    static void SetVector3(std::string_view key, const Vec3& value) { TrySetVector3(key, value); }

    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, const std::string& defaultValue = "");
    static Vec2 GetVector2(std::string_view key, const Vec2& defaultValue = {});
    static Vec3 GetVector3(std::string_view key, const Vec3& defaultValue = {});

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    /// The store of this run, loaded if need be.
    static XPlayerPrefsSaveModel& Model();

private:
    static void PreCheckSaveData();
    template <class Set>
    static bool TrySet(Set set);
};

/// What the preference facade keeps for one run of the game.
struct XPlayerPrefsState : Service {
    bool isLoaded = false;
    std::unique_ptr<XPlayerPrefsSaveModel> saveModel;
};

} // namespace vorrel::com::pelidor::tolvane
