#pragma once

#include <nlohmann/json.hpp>

namespace vorrel {

/// The player's settings, stored whole under SettingsKey. The field names are the stored form.
struct Settings {
    bool Inithialized = false; ///< The language has been taken from the system's.
    float CameraSpeed = 5.0f;  ///< Degrees a tick at full stick; 0.5..10.
    bool CameraInverse_X = false;
    bool CameraInverse_Y = false;
    float Volume = 1.0f;     ///< Over everything, 0..1.
    float Volume_BGM = 1.0f; ///< 0..1; the mixer falls silent below 0.1.
    float Volume_SE = 0.8f;  ///< Effects and cut-scene sound, 0..1.
    int Language = 3;        ///< Into LanguageUtility::LanguageList.
    bool Vibration = true;
    int ResoIndex = 0;          ///< Into SettingsManager::ResolitionScaleList.
    bool AutoResolution = true; ///< The game lowers the render scale by itself while frames run late; over ResoIndex.
    bool FullScreen = true;
    float CameraDistance = 0.0f; ///< Metres behind the camera's rest place.
    bool WaterReflection = true; ///< Read as StickFollow.
    bool LowLoadMode = false;    ///< Read as FPSLockTo60.

    bool FPSLockTo60() const { return LowLoadMode; }

    /// The touch stick re-centres where a finger first lands.
    bool StickFollow() const { return WaterReflection; }

    /// Takes the language from the system's, when it is one of ours.
    void Init();

    /// Brings what a damaged save may hold back into the ranges that the settings panel offers.
    void KeepInRange();

    static constexpr float slowestCamera = 0.5f;
    static constexpr float fastestCamera = 10.0f;
    static constexpr float farthestCamera = 8.0f; ///< Metres.
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Settings, Inithialized, CameraSpeed, CameraInverse_X, CameraInverse_Y, Volume,
                                   Volume_BGM, Volume_SE, Language, Vibration, ResoIndex, AutoResolution, FullScreen,
                                   CameraDistance, WaterReflection, LowLoadMode)

} // namespace vorrel
