/*
 * Passes the game's ad requests to the banner, interstitial and reward plugins of TolvaneAdMgr,
 * and times the periodic interstitial. Init has to come first: until it sets isInit, RequestAds
 * and ShowInterstitial only log and return. Two timers run independently: m_time adds up game time
 * towards the interstitial shown by OnStep, while mTimeLock holds the real time used by
 * CheckInterstitialTime.
 */
#include "game/services/game_ad_manager.h"

#include "engine/base/log.h"
#include "engine/time/clock.h"
#include "game/framework/xplayer_prefs.h"
#include "game/services/tl_core_utils.h"
#include "game/services/tolvane_ad_mgr.h"
#include "game/services/tolvane_tracker_mgr.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr int bannerWidth = 320;
constexpr int bannerHeight = 50;
constexpr int defaultInterstitialInterval = 60;
constexpr int videoBroadcast = 1000;

TolvaneAdMgr& Ads()
{
    return TolvaneAdMgr::Instance();
}

} // namespace

void GameAdManager::Init()
{
    Log("GameAdManager init");
    // Set before RequestAds, which returns early while this is false.
    isInit = true;
    Ads().Init();
    RequestAds();
}

void GameAdManager::RequestAds()
{
    if (!isInit) {
        LogError("GameAdManager is not init, return");
        return;
    }
    Log("GameAdManager RequestAds");
    Ads().GetBannerPlugin().SetBannerLayout(TolvaneAdBannerGravity::BOTTOM, bannerWidth, bannerHeight);
    Ads().GetBannerPlugin().RequestBanner();
    Ads().GetInstPlugin().RequestInterstitial();
    Ads().GetRewardPlugin().RequestReward();
}

void GameAdManager::ShowBanner()
{
    Log("[GameAdManager]Show Banner ad");
    Ads().GetBannerPlugin().ShowBanner();
}

void GameAdManager::RemoveBanner()
{
    Log("[GameAdManager]Remove Banner ad");
    Ads().GetBannerPlugin().HideBanner();
}

void GameAdManager::HideBannerForSeconds(int seconds)
{
    Log("Hide Banner ad");
    StartRoutine(HideBannerFor(seconds));
}

Routine GameAdManager::HideBannerFor(int seconds)
{
    // The banner goes in the next frame and returns after the given seconds plus one, so 5 means
    // about 6 seconds without it. Overlapping calls run separate routines, and the first to finish
    // shows the banner.
    co_await NextFrame{};
    Ads().GetBannerPlugin().HideBanner();
    co_await Seconds{float(seconds)};
    co_await Seconds{1.0f};
    Ads().GetBannerPlugin().ShowBanner();
}

void GameAdManager::ShowInterstitial()
{
    if (!isInit) {
        Log("GameAdManager is not init, return");
        return;
    }
    Log("Show Interstitial ad");
    // The callback can run after this object is gone, so it holds a Ref and tests it before
    // touching m_time. The tracking event needs no manager and is recorded either way.
    Ref<GameAdManager> self = this;
    Ads().GetInstPlugin().ShowInterstitial(
        [self] {
            if (self)
                self->m_time = 0.0f;
            TolvaneTrackerMgr::Instance().GetPlugin().OnRecordAdEvent(ADAnalyticsType::INST, true);
        },
        [] { Ads().GetInstPlugin().RequestInterstitial(); });
}

void GameAdManager::ShowVideo(Action tempSuccessAction, Action failAction)
{
    Log("Show video ad");
    // Restarts the count to the periodic interstitial whatever becomes of the video.
    m_time = 0.0f;
    // Without a valid position id no video is tried, and the request counts as a success at once.
    if (!TLCoreUtils::isValidPositionID()) {
        tempSuccessAction();
        return;
    }
    TolvaneAdTemplate& rewards = Ads().GetRewardPlugin();
    // With no video ready, one is requested for a later attempt while this attempt fails
    // immediately.
    if (!rewards.IsVideoAdAvaliable()) {
        rewards.RequestReward();
        failAction();
        return;
    }
    rewards.ShowRewardAd(
        [tempSuccessAction] {
            tempSuccessAction();
            TolvaneTrackerMgr::Instance().GetPlugin().OnRecordEvent("Show_Video");
            TLCoreUtils::BroadcastCommand(videoBroadcast, "Show_Video");
        },
        [failAction] {
            failAction();
            Ads().GetRewardPlugin().RequestReward();
        });
}

bool GameAdManager::IsVideoAdAvaliable()
{
    return Ads().GetRewardPlugin().IsVideoAdAvaliable();
}

void GameAdManager::ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& valueMap)
{
    Ads().GetRewardPlugin().ReportCustomEvent(eventId, &valueMap);
}

bool GameAdManager::CheckInterstitialTime()
{
    const int interval = XPlayerPrefs::GetInt("inst_interval", defaultInterstitialInterval);
    const float now = Time().RealNow();
    // The interval must be exceeded, not just reached: with 60 and a last yes at 100, the answer
    // at 160 is still no. A no leaves mTimeLock alone, so frequent asking does not postpone the
    // next yes.
    if (now - mTimeLock <= float(interval))
        return false;
    mTimeLock = now;
    return true;
}

void GameAdManager::OnStep()
{
    if (m_time >= interstitialPeriod) {
        ShowInterstitial();
        // ShowInterstitial resets m_time only in its first callback. Without the reset here, each
        // further step would ask again until that callback ran.
        m_time = 0.0f;
    } else {
        m_time += Time().Delta();
    }
}

} // namespace vorrel::com::pelidor::tolvane
