#pragma once

#include "game/framework/singleton.h"
#include "game/services/tolvane_ad_template.h"

namespace vorrel::com::pelidor::tolvane {

/// The game's only way to advertisements: the banner, interstitials on request and after every 120 seconds of play,
/// and rewarded videos.
class GameAdManager : public AppSingleton<GameAdManager> {
public:
    static constexpr const char* EVENT_KEY_ScenesID = "ScenesID";
    static constexpr const char* EVENT_ID_RewardedVideoEntryAdScenario = "RewardedVideoEntryAdScenario";
    static constexpr const char* EVENT_ID_InterstitialEntryAdScenario = "InterstitialEntryAdScenario";
    static constexpr float interstitialPeriod = 120.0f; ///< Seconds of game time.
    static constexpr int mDefaultInstCounter = 5;

    bool isInit = false;
    float m_time = 0.0f;    ///< Game seconds since the interstitial timer was last reset.
    float mTimeLock = 0.0f; ///< Real time at which CheckInterstitialTime last said yes.

    void Init();
    void RequestAds();
    void ShowBanner();
    void RemoveBanner();
    void HideBannerForSeconds(int seconds);
    void ShowInterstitial();

    /// Exactly one of the two runs: at once, or when the video ends.
    void ShowVideo(Action tempSuccessAction, Action failAction);

    bool IsVideoAdAvaliable();
    void ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>& valueMap);

    /// Whether more than "inst_interval" real seconds have passed since it last said yes.
    bool CheckInterstitialTime();
    static int InstCounter() { return mDefaultInstCounter; }

protected:
    void OnStep() override;

private:
    Routine HideBannerFor(int seconds);
};

} // namespace vorrel::com::pelidor::tolvane
