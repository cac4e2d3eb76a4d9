#pragma once

#include <map>
#include <string>

namespace vorrel::com::pelidor::tolvane::plugin {

/// Stands for the session analytics library on the phone. Every call is written to the log and goes nowhere else.
class SessionAnalyticsSdk {
public:
    enum class AccountType { ANONYMOUS };

    static void SetExceptionReportEnabled(bool enabled);
    static void SessionStarted(const std::string& appId, const std::string& channelId);
    static void OnRegister(const std::string& accountId, AccountType type, const std::string& name);
    static void TrackEvent(const std::string& eventName);
    static void OnEvent(const std::string& eventName, const std::string& label,
                        const std::map<std::string, int>& parameters);
};

/// Stands for the install-attribution library. Every call is written to the log and goes nowhere else.
class AttributionSdk {
public:
    static AttributionSdk getInstance(const std::string& apiKey) { return AttributionSdk(apiKey); }

    void Connect() const;
    void SendEvent(const std::string& eventName) const;

private:
    explicit AttributionSdk(std::string key) : apiKey(std::move(key)) {}

    std::string apiKey;
};

} // namespace vorrel::com::pelidor::tolvane::plugin
