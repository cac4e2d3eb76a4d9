/*
 * Turns each call into one log line, tagged [Analytics] or [Attribution], and keeps nothing
 * between calls. The session calls are static, while the attribution ones need an object that
 * carries its key.
 */
#include "game/services/analytics_sdks.h"

#include "engine/base/log.h"

namespace vorrel::com::pelidor::tolvane::plugin {

void SessionAnalyticsSdk::SetExceptionReportEnabled(bool enabled)
{
    Log("[Analytics] exception reports {}", enabled ? "on" : "off");
}

void SessionAnalyticsSdk::SessionStarted(const std::string& appId, const std::string& channelId)
{
    Log("[Analytics] session of app \"{}\" in channel \"{}\"", appId, channelId);
}

void SessionAnalyticsSdk::OnRegister(const std::string& accountId, AccountType, const std::string& name)
{
    Log("[Analytics] account {} ({})", accountId, name);
}

void SessionAnalyticsSdk::TrackEvent(const std::string& eventName)
{
    Log("[Analytics] event {}", eventName);
}

void SessionAnalyticsSdk::OnEvent(const std::string& eventName, const std::string& label,
                                  const std::map<std::string, int>& parameters)
{
    std::string text;
    // The map yields its keys in sorted order, so equal parameters give equal text however they
    // were added: b=2 and a=1 become " a=1 b=2". An empty map adds nothing after the label.
    for (const auto& [key, value] : parameters)
        text += fmt::format(" {}={}", key, value);
    Log("[Analytics] event {} label {}{}", eventName, label, text);
}

void AttributionSdk::Connect() const
{
    // Only the absence of the key is logged, not its value.
    Log("[Attribution] connect{}", apiKey.empty() ? " without a key" : "");
}

void AttributionSdk::SendEvent(const std::string& eventName) const
{
    Log("[Attribution] event {}", eventName);
}

} // namespace vorrel::com::pelidor::tolvane::plugin
