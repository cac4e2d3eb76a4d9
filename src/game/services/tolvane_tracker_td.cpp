/*
 * Starts the analytics session from a JSON file in the app's assets, registers the player as an
 * anonymous user, and turns ad results and named events into SDK calls. Within Init the
 * configuration has to be read first, as it supplies the app and channel ids for the session.
 * Until then mConfig is null, which is how GetChannelID knows to give the default channel.
 */
#include "game/services/tolvane_tracker_td.h"

#include "engine/platform/phone_host.h"
#include "game/services/analytics_sdks.h"
#include "game/services/tl_core_utils.h"

namespace vorrel::com::pelidor::tolvane::plugin {

void TolvaneTrackerTD::Init()
{
    // Without a host it returns before the flag is set, so a later call with a host can still
    // start the session.
    if (!Host() || m_bInitialized)
        return;
    m_bInitialized = true;
    mConfig = std::make_unique<QTDConfig>();
    mConfig->ReadConfig(TLCoreUtils::ReadTextFileFromAssets("TDConf.json"));
    SessionAnalyticsSdk::SetExceptionReportEnabled(true);
    SessionAnalyticsSdk::SessionStarted(mConfig->Config.AnalyticsAppID, mConfig->Config.AnalyticsChannelID);
    RecordUser();
    RecordServer(mConfig->Config.AnalyticsChannelID);
}

std::string TolvaneTrackerTD::GetChannelID()
{
    return mConfig ? mConfig->Config.AnalyticsChannelID : defaultChannel;
}

void TolvaneTrackerTD::RecordUser()
{
    // Replaces the initial "0"; a device code of "1f" would give "android1f".
    userId = "android" + TLCoreUtils::GetDeviceCRC();
    SessionAnalyticsSdk::OnRegister(userId, SessionAnalyticsSdk::AccountType::ANONYMOUS, "anonymous");
}

// Sends nothing, so Init's call to it has no effect.
void TolvaneTrackerTD::RecordServer(const std::string& /*subChannelID*/) {}

void TolvaneTrackerTD::OnRecordAdEvent(ADAnalyticsType adType, bool isSuccess)
{
    // Banner and interstitial results share one key whose value tells the outcome, while video has
    // a key for each outcome, always with 1. A failed banner sends ad_banner_show_success = 0; a
    // failed video sends ad_video_show_fail = 1.
    switch (adType) {
    case ADAnalyticsType::BANNER:
        SessionAnalyticsSdk::OnEvent("adevent", "banner", {{"ad_banner_show_success", isSuccess ? 1 : 0}});
        break;
    case ADAnalyticsType::INST:
        SessionAnalyticsSdk::OnEvent("adevent", "inst", {{"ad_inst_show_success", isSuccess ? 1 : 0}});
        break;
    case ADAnalyticsType::VIDEO:
        SessionAnalyticsSdk::OnEvent("adevent", "video",
                                     {{isSuccess ? "ad_video_show_success" : "ad_video_show_fail", 1}});
        break;
    }
}

void TolvaneTrackerTD::OnRecordEvent(const std::string& EventName)
{
    SessionAnalyticsSdk::TrackEvent(EventName);
}

} // namespace vorrel::com::pelidor::tolvane::plugin
