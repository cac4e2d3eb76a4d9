#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace vorrel::com::pelidor::tolvane::plugin {

/// The session analytics ids, from the packaged "TDConf.json".
class QTDConfig {
public:
    struct QConfigFile {
        std::string AnalyticsAppID;
        std::string AnalyticsChannelID;
    };

    /// A text without both braces, or one that cannot be read, gives empty ids.
    static QConfigFile Load(const std::string& json);
    void ReadConfig(const std::string& json) { Config = Load(json); }

    QConfigFile Config;
};

/// The attribution key, from the text resource "iOSConfig/TenjinConf".
class QTenjinConfig {
public:
    struct QConfigFile {
        std::string AnalyticsApiKey;
    };

    static QConfigFile Load(const std::string& json);
    void ReadConfig(const std::string& json) { Config = Load(json); }

    QConfigFile Config;
};

void from_json(const nlohmann::ordered_json& json, QTDConfig::QConfigFile& file);
void from_json(const nlohmann::ordered_json& json, QTenjinConfig::QConfigFile& file);

} // namespace vorrel::com::pelidor::tolvane::plugin
