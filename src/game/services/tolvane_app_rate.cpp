/*
 * Records whether the phone host is missing, and turns the world's pause and focus events into one
 * background notice, which is only logged. The flag sits in a world service, so the static methods
 * can read it without an instance.
 */
#include "game/services/tolvane_app_rate.h"

#include "engine/base/log.h"
#include "engine/platform/phone_host.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

struct AppRateState : Service {
    bool isPCEditor = false;
};

} // namespace

bool TolvaneAppRate::isPCEditor()
{
    return World::Get<AppRateState>().isPCEditor;
}

void TolvaneAppRate::Init()
{
    // The flag is only ever raised here, so a later call with a host present does not clear it.
    if (!Host())
        World::Get<AppRateState>().isPCEditor = true;
}

void TolvaneAppRate::ShowRateApp()
{
    if (Host())
        LogWarning("Show RateApp");
}

void TolvaneAppRate::AppGoesToBackground(bool /*isGoing*/)
{
    // Away from a phone this stays silent until Init has run, since both tests are false before
    // then.
    if (isPCEditor() || Host())
        Log("AppGoesToBackground");
}

void TolvaneAppRate::OnCreated()
{
    World::Current().applicationPaused.Add(*this, &TolvaneAppRate::OnApplicationPause);
    World::Current().applicationFocused.Add(*this, &TolvaneAppRate::OnApplicationFocus);
}

void TolvaneAppRate::OnApplicationPause(bool state)
{
    LogWarning("OnApplicationPause  {}", state);
    AppGoesToBackground(state);
}

void TolvaneAppRate::OnApplicationFocus(bool state)
{
    LogWarning("OnApplicationFocus  {}", state);
    // Focus runs opposite to pause: losing it gives false, which becomes true for going to the
    // background.
    AppGoesToBackground(!state);
}

} // namespace vorrel::com::pelidor::tolvane
