/*
 * Reads the API key from a text resource, connects to the attribution SDK and sends named events
 * under that key. Events use whatever key is stored at the time, so Init must come before the
 * first one.
 */
#include "game/services/tolvane_tracker_tenjin.h"

#include "engine/scene/catalog.h"
#include "game/framework/tl_app_state.h"
#include "game/services/analytics_sdks.h"
#include "game/services/q_config.h"
#include "game/services/tolvane_tracker_mgr.h"

namespace vorrel::com::pelidor::tolvane::plugin {
namespace {

// The pointer form of any_cast gives null instead of throwing when the resource is absent or not a
// string; the configuration is then read from empty text.
std::string ConfigText()
{
    const std::any resource = Resources().FindResource(TolvaneTrackerTenjin::configPath);
    const auto* text = std::any_cast<std::string>(&resource);
    return text ? *text : std::string();
}

} // namespace

void TolvaneTrackerTenjin::Init()
{
    QTenjinConfig config;
    config.ReadConfig(ConfigText());
    api_key = config.Config.AnalyticsApiKey;
    // The tracker lives in its manager, which may go before the app state does.
    Ref<TolvaneTrackerMgr> owner = TolvaneTrackerMgr::Existing();
    // The callback holds a bare `this`, so it tests the manager's reference before touching the
    // tracker.
    TLAppState::Instance().BindEvent_OnGameIsFocused(
        [this, owner] {
            if (owner)
                OnGameRefocused();
        },
        "Tenjin->OnGameRefocused");
    ConnectTenjinAPI();
}

void TolvaneTrackerTenjin::ConnectTenjinAPI()
{
    AttributionSdk::getInstance(api_key).Connect();
}

void TolvaneTrackerTenjin::OnRecordEvent(const std::string& EventName)
{
    // Each event gets its own SDK object and connects it first, so sending does not lean on the
    // connection made in Init.
    const AttributionSdk sdk = AttributionSdk::getInstance(api_key);
    sdk.Connect();
    sdk.SendEvent(EventName);
}

} // namespace vorrel::com::pelidor::tolvane::plugin
