/*
 * Loads a map of ad ids from a JSON text resource and looks ids up by key, ignoring case.
 * LoadConfigureJson replaces AdConfigureIDs as a whole, and only once the text has been read
 * successfully; GetAdConfigureID searches whatever the map holds at that moment.
 */
#include "game/services/scriptable_tlad_config.h"

#include "engine/base/log.h"
#include "engine/scene/catalog.h"
#include "game/framework/framework_utils.h"

#include <algorithm>

namespace vorrel::com::pelidor::tolvane::plugin {
namespace {

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    // Texts of different lengths are unequal, so a mere prefix does not match.
    return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

} // namespace

void ScriptableTLADConfig::LoadConfigureJson()
{
    const std::any resource = Resources().FindResource(idsPath);
    // The pointer form of any_cast gives null instead of throwing when the resource is absent or
    // not a string, and the present ids then stay.
    const auto* text = std::any_cast<std::string>(&resource);
    if (!text)
        return;
    try {
        if (auto ids = FrameworkUtils::JsonDeserialize<std::map<std::string, std::string>>(*text))
            AdConfigureIDs = std::move(*ids);
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

std::optional<std::string> ScriptableTLADConfig::GetAdConfigureID(const std::string& key) const
{
    // Walks the whole map because its own find respects case. If two keys differ only in case, the
    // first in map order wins, which puts capitals before small letters.
    for (const auto& [stored, value] : AdConfigureIDs) {
        if (SameIgnoringCase(stored, key))
            return value;
    }
    return std::nullopt;
}

} // namespace vorrel::com::pelidor::tolvane::plugin
