/*
 * Sends advertisement requests over the host bridge and turns the messages that come back into
 * calls on the game's actions. An interstitial or video request stores its two actions and then
 * calls the bridge. Later OnHostMessage looks up the reported name: a close runs the success
 * action, a failed show the failure action. Banner reports go to the registered listener instead.
 * The creation and destruction hooks keep s_instance pointing at one component.
 */
#include "game/services/tladsdk.h"

#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "game/framework/framework_utils.h"

namespace vorrel::com::pelidor::tolvane::plugin {

TLADSDK& TLADSDK::Instance()
{
    if (!s_instance) {
        SceneObject& holder = NewObject(objectName);
        s_instance = holder.Add<TLADSDK>();
    }
    return *s_instance;
}

void TLADSDK::OnCreated()
{
    // A second component gives way: it removes its own object and returns before touching
    // s_instance, so the first stays in use with its stored actions and listener.
    if (s_instance && s_instance.Get() != this) {
        Object().DestroyLater();
        return;
    }
    s_instance = this;
    Object().KeepAcrossScenes();
    m_bInitialized = true;
}

void TLADSDK::OnEnabled()
{
    if (!s_instance)
        s_instance = this;
}

void TLADSDK::OnDestroyed()
{
    // The check keeps a rejected duplicate from clearing the reference to the component still in
    // use.
    if (s_instance.Get() == this)
        s_instance = nullptr;
}

void TLADSDK::CallBridge(std::string_view method, const std::vector<HostValue>& arguments)
{
    PhoneHost* host = vorrel::Host();
    // Each request ends here and none of them catches, so without a host the HostCallError reaches
    // the code that asked.
    if (!host)
        throw HostCallError("there is no phone host for " + std::string(method));
    host->NewObject(MGR_CLASS_NAME);
    const HostValue bridge = host->CallStatic(MGR_CLASS_NAME, "GetInstance", {});
    const auto* object = std::get_if<HostObject>(&bridge);
    if (!object)
        throw HostCallError("the ad bridge gave no instance");
    host->CallMethod(*object, method, arguments);
}

void TLADSDK::Store(Action success, Action failure)
{
    // Actions of an earlier, unanswered request are dropped without running. Callers store before
    // calling the bridge, so that a report arriving during the call finds the new pair.
    successAction = std::move(success);
    failAction = std::move(failure);
}

void TLADSDK::Initialize()
{
    CallBridge("initialize");
}

void TLADSDK::EnableDebugOutput()
{
    CallBridge("enableDebugOutput");
}

void TLADSDK::ReportCustomEvent(const std::string& eventId, const std::map<std::string, std::string>* map)
{
    // A null map goes out as an empty string; an empty map is still serialized.
    const std::string json = map ? FrameworkUtils::JsonSerialize(*map, false) : std::string();
    CallBridge("reportCustomEvent", {eventId, json});
}

void TLADSDK::ShowInterstitialAd(Action successCallback, Action failCallback)
{
    Store(std::move(successCallback), std::move(failCallback));
    CallBridge("showInterstitialAd");
}

void TLADSDK::ShowInterstitialAdWithTimeInterval(Action successCallback, Action failCallback)
{
    Store(std::move(successCallback), std::move(failCallback));
    CallBridge("showInterstitialAdWithTimeInterval");
}

void TLADSDK::ShowVideoAd(Action successCallback, Action failCallback)
{
    Store(std::move(successCallback), std::move(failCallback));
    CallBridge("showVideoAd");
}

void TLADSDK::ShowTestPanel()
{
    CallBridge("showTestPanel");
}

void TLADSDK::SetBannerLayoutGravity(TLADBannerGravity gravity)
{
    // The enumerator's own number is sent, 48 for TOP and 87 for BOTTOM, so changing the enum
    // changes what the bridge receives.
    CallBridge("setBannerLayoutGravity", {int(gravity)});
}

void TLADSDK::ShowBannerAd()
{
    CallBridge("showBannerAd");
}

void TLADSDK::HideBannerAd()
{
    CallBridge("hideBannerAd");
}

// A report ends the advertisement that was asked for last. Its actions are let go before they run, so that a report
// that comes twice cannot grant a reward twice.

void TLADSDK::onShowFailedCallback(const std::string&)
{
    Log("onShowFailedCallback");
    const Action failure = std::exchange(failAction, nullptr);
    successAction = nullptr;
    if (failure)
        failure();
    else
        Log("onShowFailedCallback - failAction is null");
}

void TLADSDK::onADCompleteCallback(const std::string&)
{
    // Completion runs no action; success waits for the close report.
    Log("onADCompleteCallback");
}

void TLADSDK::onADClickCallback(const std::string&)
{
    Log("onADClickCallback");
}

void TLADSDK::onADCloseCallback(const std::string&)
{
    Log("onADCloseCallback");
    // Emptying both members first also lets the action request another advertisement, as the pair
    // it stores is not wiped afterwards. After a failure report successAction is null, so a later
    // close runs nothing.
    const Action success = std::exchange(successAction, nullptr);
    failAction = nullptr;
    if (success)
        success();
}

void TLADSDK::onBannerShowCallback(const std::string& argument)
{
    // The listener is a raw pointer not owned here: it must stay alive until it is replaced or set
    // to null. Without one the report is dropped.
    if (bannerListener)
        bannerListener->onBannerShow(argument);
}

void TLADSDK::onBannerCloseCallback(const std::string& argument)
{
    if (bannerListener)
        bannerListener->onBannerClose(argument);
}

void TLADSDK::onBannerErrorCallback(const std::string& argument)
{
    if (bannerListener)
        bannerListener->onBannerError(argument);
}

bool TLADSDK::OnHostMessage(std::string_view method, const std::string& argument)
{
    using Report = void (TLADSDK::*)(const std::string&);
    static const std::map<std::string_view, Report> reports{
        {"onShowSuccessCallback", &TLADSDK::onShowSuccessCallback},
        {"onShowFailedCallback", &TLADSDK::onShowFailedCallback},
        {"onADCompleteCallback", &TLADSDK::onADCompleteCallback},
        {"onADClickCallback", &TLADSDK::onADClickCallback},
        {"onADCloseCallback", &TLADSDK::onADCloseCallback},
        {"onBannerLoadedCallback", &TLADSDK::onBannerLoadedCallback},
        {"onBannerShowCallback", &TLADSDK::onBannerShowCallback},
        {"onBannerCloseCallback", &TLADSDK::onBannerCloseCallback},
        {"onBannerErrorCallback", &TLADSDK::onBannerErrorCallback},
    };
    // Names must match exactly, letter case included. A listed name returns true even when its
    // handler is empty, as with onShowSuccessCallback.
    const auto found = reports.find(method);
    if (found == reports.end())
        return false;
    (this->*found->second)(argument);
    return true;
}

} // namespace vorrel::com::pelidor::tolvane::plugin
