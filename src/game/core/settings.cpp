/*
 * Picks the first language from the system's and forces numbers into their ranges. Init sets its
 * flag even when the system's language is not offered, and Language then keeps its default.
 * KeepInRange leaves Language and ResoIndex alone; SettingsManager checks those two.
 */
#include "game/core/settings.h"

#include "engine/base/log.h"
#include "engine/platform/system_language.h"

#include <algorithm>
#include <utility>

namespace vorrel {
namespace {

/// The index of the system's language, or none. No system language chooses Hindi.
std::optional<int> LanguageOfSystem(const std::string& code)
{
    // "en-us" gives "en"; a code without a hyphen stays whole.
    const std::string language = code.substr(0, code.find('-'));
    if (language == "zh") {
        // The script decides, or else the region: "zh-hant" and "zh-tw" give 2, plain "zh" gives
        // 3. The comparisons expect lower case.
        const bool isTraditional = code.find("hant") != std::string::npos || code.ends_with("-tw") ||
                                   code.ends_with("-hk") || code.ends_with("-mo");
        return isTraditional ? 2 : 3;
    }
    // The numbers are positions in LanguageUtility::LanguageList and must change with its order.
    constexpr std::pair<std::string_view, int> others[] = {
        {"en", 0}, {"ja", 1}, {"ko", 4}, {"vi", 5}, {"id", 6}, {"th", 8},
    };
    for (const auto& [name, index] : others) {
        if (language == name)
            return index;
    }
    return std::nullopt;
}

} // namespace

void Settings::Init()
{
    Inithialized = true;
    if (const std::optional<int> index = LanguageOfSystem(SystemLanguage()))
        Language = *index;
}

void Settings::KeepInRange()
{
    CameraSpeed = std::clamp(CameraSpeed, slowestCamera, fastestCamera);
    CameraDistance = std::clamp(CameraDistance, 0.0f, farthestCamera);
    for (float* volume : {&Volume, &Volume_BGM, &Volume_SE})
        *volume = std::clamp(*volume, 0.0f, 1.0f);
}

} // namespace vorrel
