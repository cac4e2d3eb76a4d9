#pragma once

#include "game/services/tolvane_tracker_template.h"

namespace vorrel::com::pelidor::tolvane::plugin {

/// The install-attribution tracker: it connects at start-up and sends the game's named events.
class TolvaneTrackerTenjin : public TolvaneTrackerTemplate {
public:
    static constexpr const char* configPath = "iOSConfig/TenjinConf";

    std::string api_key = "API_KEY";

    void Init() override;
    void ConnectTenjinAPI();
    std::string GetChannelID() override { return "googleplay"; }
    void OnGameRefocused() {}
    void OnRecordEvent(const std::string& EventName) override;
};

} // namespace vorrel::com::pelidor::tolvane::plugin
