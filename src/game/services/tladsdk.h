#pragma once

#include "engine/platform/phone_host.h"
#include "engine/scene/scene_object.h"
#include "game/services/tolvane_ad_template.h"

namespace vorrel::com::pelidor::tolvane::plugin {

class ITLADSDKCallback {
public:
    virtual ~ITLADSDKCallback() = default;
    virtual void onShowSuccessCallback(const std::string& pStr) = 0;
    virtual void onShowFailedCallback(const std::string& pStr) = 0;
    virtual void onADCompleteCallback(const std::string& pStr) = 0;
    virtual void onADClickCallback(const std::string& pStr) = 0;
    virtual void onADCloseCallback(const std::string& pStr) = 0;
};

class ITLADSDKBannerCallback {
public:
    virtual ~ITLADSDKBannerCallback() = default;
    virtual void onBannerLoaded(const std::string& pStr) = 0;
    virtual void onBannerShow(const std::string& pStr) = 0;
    virtual void onBannerClose(const std::string& pStr) = 0;
    virtual void onBannerError(const std::string& pStr) = 0;
};

/// The game's end of the maker's ad library on the phone, and the object named "TLADHostMgr" that the library reports
/// to. Interstitials and videos share one pair of actions, so the last request wins; each request's actions run once.
class TLADSDK : public Component, public ITLADSDKCallback, public HostMessageReceiver {
public:
    static constexpr const char* MGR_CLASS_NAME = "com.pelidor.tolvane_adsdk.tladsdkhostbridge.HostBridge";
    static constexpr const char* objectName = "TLADHostMgr";

    enum class TLADBannerGravity { TOP = 48, BOTTOM = 87 };

    /// Made on first use, on an object of its own that outlives scene changes.
    static TLADSDK& Instance();
    static bool Initialized() { return Instance().m_bInitialized; }

    void Initialize();
    void EnableDebugOutput();
    void ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>* map);
    void ShowInterstitialAd(Action successCallback, Action failCallback);
    void ShowInterstitialAdWithTimeInterval(Action successCallback, Action failCallback);
    void ShowVideoAd(Action successCallback, Action failCallback);
    void ShowTestPanel();
    void SetBannerLayoutGravity(TLADBannerGravity gravity);
    void ShowBannerAd();
    void HideBannerAd();
    void SetBannerListener(ITLADSDKBannerCallback* listener) { bannerListener = listener; }

    void onShowSuccessCallback(const std::string&) override {}
    void onShowFailedCallback(const std::string& pStr) override;
    void onADCompleteCallback(const std::string& pStr) override;
    void onADClickCallback(const std::string& pStr) override;
    void onADCloseCallback(const std::string& pStr) override;
    void onBannerLoadedCallback(const std::string&) {}
    void onBannerShowCallback(const std::string& argument);
    void onBannerCloseCallback(const std::string& argument);
    void onBannerErrorCallback(const std::string& argument);

    bool OnHostMessage(std::string_view method, const std::string& argument) override;

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    /// Makes the bridge as the library asks: a new object, then its class's GetInstance.
    void CallBridge(std::string_view method, const std::vector<HostValue>& arguments = {});
    void Store(Action success, Action failure);

    static inline Ref<TLADSDK> s_instance;

    bool m_bInitialized = false;
    Action successAction;
    Action failAction;
    ITLADSDKBannerCallback* bannerListener = nullptr;
};

} // namespace vorrel::com::pelidor::tolvane::plugin
