/*
 * Passes ad calls on to the TLADSDK singleton, and turns two messages from the phone's library
 * into the game's pause switch. The plugin keeps no ad state beyond whether it was initialised.
 * The success and fail actions are moved into the bridge, so when they run is decided there.
 */
#include "game/services/tolvane_tladsdk_android.h"

#include "game/framework/tolvane_system.h"
#include "game/services/tladsdk.h"

namespace vorrel::com::pelidor::tolvane::plugin {

void TolvaneTLADSDKAndroid::Init()
{
    // The exchange sets the flag and yields its old value: the first call sees false and goes on,
    // later ones see true and return. As the flag is up before Initialize, a nested call returns
    // as well.
    if (std::exchange(m_bInitialized, true))
        return;
    TLADSDK::Instance().Initialize();
}

void TolvaneTLADSDKAndroid::SetBannerLayout(TolvaneAdBannerGravity gravity, int, int)
{
    TLADSDK::Instance().SetBannerLayoutGravity(
        gravity == TolvaneAdBannerGravity::TOP ? TLADSDK::TLADBannerGravity::TOP : TLADSDK::TLADBannerGravity::BOTTOM);
}

void TolvaneTLADSDKAndroid::ShowRewardAd(Action successCallback, Action failCallback)
{
    TLADSDK::Instance().ShowVideoAd(std::move(successCallback), std::move(failCallback));
}

void TolvaneTLADSDKAndroid::ShowBanner()
{
    TLADSDK::Instance().ShowBannerAd();
}

void TolvaneTLADSDKAndroid::HideBanner()
{
    TLADSDK::Instance().HideBannerAd();
}

void TolvaneTLADSDKAndroid::ShowInterstitial(Action successCallback, Action failCallback)
{
    TLADSDK::Instance().ShowInterstitialAd(std::move(successCallback), std::move(failCallback));
}

void TolvaneTLADSDKAndroid::ReportCustomEvent(const std::string& eventId,
                                              const std::map<std::string, std::string>* valueMap)
{
    TLADSDK::Instance().ReportCustomEvent(eventId, valueMap);
}

// The result tells whether the message was recognised. Any other method gives false and leaves the
// pause state as it was; the argument is not used.
bool TolvaneTLADSDKAndroid::OnHostMessage(std::string_view method, const std::string&)
{
    // The pause set here has no time limit in this class: it is lifted when "SEND_GAME_LIVE"
    // comes.
    if (method == "SEND_GAME_PAUSE")
        TolvaneSystem::SetGamePauseActive(true);
    else if (method == "SEND_GAME_LIVE")
        TolvaneSystem::SetGamePauseActive(false);
    else
        return false;
    return true;
}

} // namespace vorrel::com::pelidor::tolvane::plugin
