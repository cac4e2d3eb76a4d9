#pragma once

#include "game/services/q_config.h"
#include "game/services/tolvane_tracker_template.h"

#include <memory>

namespace vorrel::com::pelidor::tolvane::plugin {

/// The session analytics tracker. Its session starts only on the phone; away from it the channel is the default one,
/// and events are still reported.
class TolvaneTrackerTD : public TolvaneTrackerTemplate {
public:
    bool m_bInitialized = false;
    bool enableChargeRecord = true;
    std::unique_ptr<QTDConfig> mConfig;
    std::string userId = "0";

    void Init() override;
    std::string GetChannelID() override;
    void SetChargeRecordEnabled(bool value) override { enableChargeRecord = value; }
    void RecordUser() override;
    void RecordServer(const std::string& subChannelID) override;
    void OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess) override;
    void OnRecordEvent(const std::string& EventName) override;
};

} // namespace vorrel::com::pelidor::tolvane::plugin
