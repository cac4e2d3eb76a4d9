#pragma once

#include "game/framework/game_event_mgr.h"
#include "game/framework/named_actions.h"

namespace vorrel::com::pelidor::tolvane {

/// Turns the window's pause and focus notifications into the bus events for going to the background and coming back,
/// and runs the callbacks that others bind by name for those two moments.
class TLAppState : public AppSingleton<TLAppState> {
public:
    bool isPause = false; ///< The last pause notification.
    bool isFocus = false; ///< The last focus notification.
    NamedActions OnGameInBackgroudEvents;
    NamedActions OnGameIsFocusedEvents;

    /// Taking the instance is what sets it up.
    void Initialize() {}

    void BindEvent_OnGameInBackgroud(std::function<void()> action, std::string eventName);
    void BindEvent_OnGameIsFocused(std::function<void()> action, std::string eventName);
    void UnBindEvent(const std::string& eventName);

    void OnGameInBackgroud(int key, const OnEvent::Parameters& paramList);
    void OnGameIsFocused(int key, const OnEvent::Parameters& paramList);

    void OnApplicationPause(bool state);
    void OnApplicationFocus(bool state);

protected:
    void OnCreated() override;
    void OnDestroy() override;
};

} // namespace vorrel::com::pelidor::tolvane
