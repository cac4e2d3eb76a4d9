/*
 * Turns the texts of two small JSON configurations into structs. Both Load functions go through
 * LoadFile, which checks the text and has it deserialized, while the from_json overloads fill the
 * fields. The JSON library finds those overloads by argument-dependent lookup, so they must stay
 * in the namespace of the structs.
 */
#include "game/services/q_config.h"

#include "engine/base/log.h"
#include "game/framework/framework_utils.h"

namespace vorrel::com::pelidor::tolvane::plugin {
namespace {

// A missing name or a value that is not a string leaves the field as it was; without the type
// test, a number would make get throw.
void ReadText(const nlohmann::ordered_json& json, const char* name, std::string& field)
{
    if (const auto found = json.find(name); found != json.end() && found->is_string())
        field = found->get<std::string>();
}

template <class File>
File LoadFile(const std::string& json)
{
    // Stops an empty or plain text before it reaches the parser; the lack of either brace is
    // enough.
    if (json.find('{') == std::string::npos || json.find('}') == std::string::npos) {
        Log("Load QConfigFile... failed");
        return {};
    }
    try {
        File read = FrameworkUtils::JsonDeserialize<File>(json).value_or(File{});
        Log("Load QConfigFile... ok");
        return read;
    } catch (const std::exception& error) {
        Log("Load QConfigFile... failed: {}", error.what());
        return {};
    }
}

} // namespace

void from_json(const nlohmann::ordered_json& json, QTDConfig::QConfigFile& file)
{
    ReadText(json, "AnalyticsAppID", file.AnalyticsAppID);
    ReadText(json, "AnalyticsChannelID", file.AnalyticsChannelID);
}

void from_json(const nlohmann::ordered_json& json, QTenjinConfig::QConfigFile& file)
{
    ReadText(json, "AnalyticsApiKey", file.AnalyticsApiKey);
}

QTDConfig::QConfigFile QTDConfig::Load(const std::string& json)
{
    return LoadFile<QConfigFile>(json);
}

QTenjinConfig::QConfigFile QTenjinConfig::Load(const std::string& json)
{
    return LoadFile<QConfigFile>(json);
}

} // namespace vorrel::com::pelidor::tolvane::plugin
