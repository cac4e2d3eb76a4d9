#pragma once

#include <string>

namespace vorrel::com::pelidor::tolvane {

enum class ADAnalyticsType { BANNER = 0, INST = 1, VIDEO = 2 };

/// An analytics tracker. Every report does nothing here, so a tracker overrides only what it sends.
class TolvaneTrackerTemplate {
public:
    static constexpr const char* defaultChannel = "quenbyhub";

    virtual ~TolvaneTrackerTemplate() = default;

    virtual void Init() {}
    virtual std::string GetChannelID() { return defaultChannel; }
    virtual void SetChargeRecordEnabled(bool /*value*/) {}
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordAdEvent(ADAnalyticsType /*adType*/, bool /*isSuccess*/) {}
    virtual void OnRecordEvent(const std::string& /*EventName*/) {}
};

} // namespace vorrel::com::pelidor::tolvane
