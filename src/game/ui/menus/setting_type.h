#pragma once

namespace vorrel {

/// The rows of the settings panel. The values are fixed: panels name their rows by them.
enum class SettingType {
    CameraSpeed = 0,
    CameraInverse_X = 1,
    CameraInverse_Y = 2,
    Volume = 3,
    Volume_BGM = 4,
    Language = 5,
    Vibration = 6,
    Volume_SE = 7,
    UpdateTranslation = 8,
    Debug = 9,
    ResolutionIndex = 10,
    FullScreen = 11,
    CameraDistance = 12,
    WaterReflection = 13,
    LowLoadMode = 14,
};

} // namespace vorrel
