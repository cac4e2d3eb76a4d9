/*
 * Sets the contract between the game and whichever ad network serves it. Callers work through the
 * abstract plugin, hand a pair of actions to each full-screen show, and can read two flags about
 * what may be shown. Those flags are plain storage: nothing in these classes consults them before
 * a show, so it is for the caller to ask.
 */
#pragma once

#include "engine/scene/component.h"

#include <functional>
#include <map>
#include <string>

namespace vorrel::com::pelidor::tolvane {

using Action = std::function<void()>;

/// Android's gravity values.
enum class TolvaneAdBannerGravity { TOP = 48, BOTTOM = 87 };

class ITolvaneAdBannerListener {
public:
    virtual ~ITolvaneAdBannerListener() = default;
    virtual void OnBannerLoaded(const std::string& result) = 0;
    virtual void OnBannerFailed(const std::string& result) = 0;
    virtual void OnBannerClosed(const std::string& result) = 0;
    virtual void OnBannerClicked(const std::string& result) = 0;
};

/// What every ad plugin offers. Of each show, exactly one of the two actions runs when the advertisement ends.
class ITolvaneAdTemplate {
public:
    virtual ~ITolvaneAdTemplate() = default;
    virtual void Init() = 0;
    // A raw pointer passes no ownership, so a plugin that keeps it relies on the listener
    // outliving it.
    virtual void SetBannerListener(ITolvaneAdBannerListener* adBannerListener) = 0;
    virtual void SetBannerLayout(TolvaneAdBannerGravity gravity, int width, int height) = 0;
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestReward() = 0;
    virtual bool IsVideoAdAvaliable() = 0;
    virtual void ShowRewardAd(Action successCallback, Action failCallback) = 0;
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
};

/// An ad plugin: a component on the ad manager's object.
class TolvaneAdTemplate : public Component, public ITolvaneAdTemplate {
public:
    virtual void ShowInterstitial(Action successCallback, Action failCallback) = 0;
    // Empty rather than pure, so a plugin without event reporting needs no override. The map comes
    // as a pointer, so an override must allow for null.
    virtual void ReportCustomEvent(const std::string& /*eventId*/,
                                   const std::map<std::string, std::string>* /*valueMap*/)
    {
    }

    void SetBannerAvaliable(bool value) { couldShowBanner = value; }
    bool CouldShowBanner() const { return couldShowBanner; }
    void SetInterstitialAvaliable(bool value) { couldShowInterstitial = value; }
    bool CouldShowInterstitial() const { return couldShowInterstitial; }

private:
    // Both flags start true, so a plugin that never sets them counts as able to show.
    bool couldShowBanner = true;
    bool couldShowInterstitial = true;
};

} // namespace vorrel::com::pelidor::tolvane
