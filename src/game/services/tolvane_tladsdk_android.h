#pragma once

#include "engine/platform/phone_host.h"
#include "game/services/tolvane_ad_template.h"

namespace vorrel::com::pelidor::tolvane::plugin {

/// The ad plugin of the phone: it hands everything to the ad bridge, and hears the library's pause and resume on the
/// ad manager's object.
class TolvaneTLADSDKAndroid : public TolvaneAdTemplate, public HostMessageReceiver {
public:
    void Init() override;
    void SetBannerListener(ITolvaneAdBannerListener*) override {}
    /// Only the gravity reaches the library: anything but the top is the bottom.
    void SetBannerLayout(TolvaneAdBannerGravity gravity, int width, int height) override;
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action successCallback, Action failCallback) override;
    void ShowBanner() override;
    void HideBanner() override;
    void ShowInterstitial(Action successCallback, Action failCallback) override;
    void ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>* valueMap) override;

    bool OnHostMessage(std::string_view method, const std::string& argument) override;

private:
    bool m_bInitialized = false;
};

} // namespace vorrel::com::pelidor::tolvane::plugin
