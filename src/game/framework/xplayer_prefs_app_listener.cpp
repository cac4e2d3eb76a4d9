#include "game/framework/xplayer_prefs_app_listener.h"

#include "engine/base/log.h"
#include "game/framework/xplayer_prefs.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

const char* Flag(bool value)
{
    return value ? "True" : "False";
}

} // namespace

void XPlayerPrefsAppListener::OnCreated()
{
    World::Current().applicationPaused.Add(*this, &XPlayerPrefsAppListener::OnApplicationPause);
    World::Current().applicationFocused.Add(*this, &XPlayerPrefsAppListener::OnApplicationFocus);
    World::Current().applicationQuitting.Add(*this, &XPlayerPrefsAppListener::OnApplicationQuit);
}

void XPlayerPrefsAppListener::OnFirstFrame()
{
    Object().KeepAcrossScenes();
    XPlayerPrefs::Init();
}

void XPlayerPrefsAppListener::Init()
{
    XPlayerPrefs::Init();
}

void XPlayerPrefsAppListener::NormalSave()
{
    XPlayerPrefs::Save();
}

void XPlayerPrefsAppListener::OnApplicationPause(bool state)
{
    isPause = state;
    Log("[OnApplicationPause]isPause {} isFocus {}", Flag(isPause), Flag(isFocus));
}

void XPlayerPrefsAppListener::OnApplicationFocus(bool state)
{
    isFocus = state;
    Log("[OnApplicationFocus]isPause {} isFocus {}", Flag(isPause), Flag(isFocus));
    if (!isFocus && isPause)
        NormalSave();
}

void XPlayerPrefsAppListener::OnApplicationQuit()
{
    NormalSave();
}

} // namespace vorrel::com::pelidor::tolvane
