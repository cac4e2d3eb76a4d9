#pragma once

#include "game/services/tolvane_ad_template.h"

namespace vorrel::com::pelidor::tolvane::plugin {

/// Shows nothing and lets every advertisement succeed at once: the desktop's, and any build without an ad network.
class TolvaneAdPCStub : public TolvaneAdTemplate {
public:
    void Init() override;
    void SetBannerListener(ITolvaneAdBannerListener*) override {}
    void SetBannerLayout(TolvaneAdBannerGravity, int, int) override {}
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void RequestReward() override {}
    bool IsVideoAdAvaliable() override { return true; }
    void ShowRewardAd(Action successCallback, Action failCallback) override;
    void ShowBanner() override {}
    void HideBanner() override {}
    void ShowInterstitial(Action successCallback, Action failCallback) override;
};

} // namespace vorrel::com::pelidor::tolvane::plugin
