#include "game/services/addon_broadcast.h"

namespace vorrel::com::pelidor::tolvane {

void AddonBroadcast::Init()
{
    ForEach([](TolvaneTrackerTemplate& addon) { addon.Init(); });
}

std::string AddonBroadcast::GetChannelID()
{
    return addons.empty() || !addons.front() ? defaultChannel : addons.front()->GetChannelID();
}

void AddonBroadcast::SetChargeRecordEnabled(bool value)
{
    ForEach([value](TolvaneTrackerTemplate& addon) { addon.SetChargeRecordEnabled(value); });
}

void AddonBroadcast::RecordUser()
{
    ForEach([](TolvaneTrackerTemplate& addon) { addon.RecordUser(); });
}

void AddonBroadcast::RecordServer(const std::string& serverName)
{
    ForEach([&serverName](TolvaneTrackerTemplate& addon) { addon.RecordServer(serverName); });
}

void AddonBroadcast::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess)
{
    ForEach([=](TolvaneTrackerTemplate& addon) { addon.OnRecordAdEvent(adType, isSuccess); });
}

void AddonBroadcast::OnRecordEvent(const std::string& EventName)
{
    ForEach([&EventName](TolvaneTrackerTemplate& addon) { addon.OnRecordEvent(EventName); });
}

} // namespace vorrel::com::pelidor::tolvane
