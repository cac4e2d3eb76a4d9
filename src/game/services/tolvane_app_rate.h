#pragma once

#include "game/framework/singleton.h"

namespace vorrel::com::pelidor::tolvane {

/// The rating prompt. Here it only logs; a scene may hold one to log the app's pauses too.
class TolvaneAppRate : public AppSingleton<TolvaneAppRate> {
public:
    static constexpr int DaysUntilPrompt = 0;
    static constexpr int UsesUntilPrompt = 4;
    static constexpr int SignificantEventsUntilPrompt = 1;
    static constexpr int TimeBeforeReminding = 1;
    static constexpr bool DebugMode = false;
    static constexpr const char* APPID = ""; ///< Product configuration; none is built in.

    /// Notes whether the game runs away from a phone.
    static void Init();
    static void ShowRateApp();
    static void AppGoesToBackground(bool isGoing);

    /// Set by Init.
    static bool isPCEditor();

protected:
    void OnCreated() override;

private:
    void OnApplicationPause(bool state);
    void OnApplicationFocus(bool state);
};

} // namespace vorrel::com::pelidor::tolvane
