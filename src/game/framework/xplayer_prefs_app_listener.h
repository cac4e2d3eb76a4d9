#pragma once

#include "game/framework/singleton.h"

namespace vorrel::com::pelidor::tolvane {

/// Saves the maker's preferences when the game loses focus while it is minimised, and when it quits.
class XPlayerPrefsAppListener : public AppSingleton<XPlayerPrefsAppListener> {
public:
    bool isPause = false;
    bool isFocus = false;

    void Init();
    void NormalSave();
    void HookListener() {}

    void OnApplicationPause(bool state);
    void OnApplicationFocus(bool state);
    void OnApplicationQuit();

protected:
    void OnCreated() override;
    void OnFirstFrame() override;
};

} // namespace vorrel::com::pelidor::tolvane
