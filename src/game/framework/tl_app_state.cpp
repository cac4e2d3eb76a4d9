#include "game/framework/tl_app_state.h"

#include "engine/base/log.h"
#include "game/framework/window_state_log.h"

namespace vorrel::com::pelidor::tolvane {
namespace {

constexpr auto kernel = TEventLayer::LayerEnum::KERNEL_EVT;

} // namespace

void TLAppState::OnCreated()
{
    GameEventMgr::Instance().Subscribe(TGlobalEvents::APP_ISBACKGROUND, {*this, &TLAppState::OnGameInBackgroud},
                                       kernel);
    GameEventMgr::Instance().Subscribe(TGlobalEvents::APP_ISFOCUS, {*this, &TLAppState::OnGameIsFocused}, kernel);
    World::Current().applicationPaused.Add(*this, &TLAppState::OnApplicationPause);
    World::Current().applicationFocused.Add(*this, &TLAppState::OnApplicationFocus);
}

void TLAppState::OnDestroy()
{
    AppSingleton::OnDestroy();
    GameEventMgr::Instance().Unsubscribe(TGlobalEvents::APP_ISBACKGROUND, {*this, &TLAppState::OnGameInBackgroud},
                                         kernel);
    GameEventMgr::Instance().Unsubscribe(TGlobalEvents::APP_ISFOCUS, {*this, &TLAppState::OnGameIsFocused}, kernel);
    OnGameInBackgroudEvents.Clear();
    OnGameIsFocusedEvents.Clear();
}

void TLAppState::BindEvent_OnGameInBackgroud(std::function<void()> action, std::string eventName)
{
    OnGameInBackgroudEvents.Bind(std::move(eventName), std::move(action));
}

void TLAppState::BindEvent_OnGameIsFocused(std::function<void()> action, std::string eventName)
{
    OnGameIsFocusedEvents.Bind(std::move(eventName), std::move(action));
}

void TLAppState::UnBindEvent(const std::string& eventName)
{
    OnGameInBackgroudEvents.Unbind(eventName);
    OnGameIsFocusedEvents.Unbind(eventName);
}

void TLAppState::OnApplicationPause(bool state)
{
    isPause = state;
    LogWindowState("OnApplicationPause", isPause, isFocus);
}

void TLAppState::OnApplicationFocus(bool state)
{
    isFocus = state;
    LogWindowState("OnApplicationFocus", isPause, isFocus);
    if (isFocus && isPause)
        GameEventMgr::Instance().Send(TGlobalEvents::APP_ISFOCUS, kernel);
    if (!isFocus && isPause)
        GameEventMgr::Instance().Send(TGlobalEvents::APP_ISBACKGROUND, kernel);
}

void TLAppState::OnGameInBackgroud(int, const OnEvent::Parameters&)
{
    Log("[TLAppState]应用切入到了后台");
    OnGameInBackgroudEvents.RunAll();
}

void TLAppState::OnGameIsFocused(int, const OnEvent::Parameters&)
{
    Log("[TLAppState]应用回到了前台");
    OnGameIsFocusedEvents.RunAll();
}

} // namespace vorrel::com::pelidor::tolvane
