/*
 * Ties the preference store to the life of the application: it subscribes to the window's
 * notifications on creation, remembers the last pause and focus state, and saves through
 * XPlayerPrefs.
 */
#include "game/framework/xplayer_prefs_app_listener.h"

#include "engine/base/log.h"
#include "game/framework/window_state_log.h"
#include "game/framework/xplayer_prefs.h"

namespace vorrel::com::pelidor::tolvane {
void XPlayerPrefsAppListener::OnCreated()
{
    World::Current().applicationPaused.Add(*this, &XPlayerPrefsAppListener::OnApplicationPause);
    World::Current().applicationFocused.Add(*this, &XPlayerPrefsAppListener::OnApplicationFocus);
    World::Current().applicationQuitting.Add(*this, &XPlayerPrefsAppListener::OnApplicationQuit);
}

void XPlayerPrefsAppListener::OnFirstFrame()
{
    // The object has to outlive scene changes, or later notifications would find no one to save.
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
    LogWindowState("OnApplicationPause", isPause, isFocus);
}

void XPlayerPrefsAppListener::OnApplicationFocus(bool state)
{
    isFocus = state;
    LogWindowState("OnApplicationFocus", isPause, isFocus);
    // Losing focus alone saves nothing; the pause notification must already have set isPause.
    if (!isFocus && isPause)
        NormalSave();
}

void XPlayerPrefsAppListener::OnApplicationQuit()
{
    NormalSave();
}

} // namespace vorrel::com::pelidor::tolvane
