#include "game/framework/game_event_mgr.h"

#include "engine/base/log.h"

#include <algorithm>

namespace vorrel::com::pelidor::tolvane {

bool GameEventMgr::ListenerWrap::Add(const OnEvent& listener)
{
    if (!mEventList)
        mEventList = std::make_unique<std::list<Entry>>();
    if (std::ranges::find(*mEventList, listener, &Entry::callback) != mEventList->end())
        return false;
    mEventList->push_back({nextSerial++, listener});
    return true;
}

void GameEventMgr::ListenerWrap::Remove(const OnEvent& listener)
{
    if (!mEventList)
        return;
    if (const auto found = std::ranges::find(*mEventList, listener, &Entry::callback); found != mEventList->end())
        mEventList->erase(found);
}

bool GameEventMgr::ListenerWrap::Fire(int key, const OnEvent::Parameters& param)
{
    if (!mEventList)
        return false;
    // Each step goes on with the first entry after the one that just ran that is still in the list. So a callback may
    // remove itself, or the ones after it, and a removed one never runs; one appended meanwhile runs in this event.
    std::list<Entry>& listeners = *mEventList;
    for (auto node = listeners.begin(); node != listeners.end();) {
        const Entry current = *node;
        current.callback(key, param);
        node = std::ranges::find_if(listeners, [&](const Entry& entry) { return entry.serial > current.serial; });
    }
    return true;
}

std::string GameEventMgr::KeyText(TGlobalEvents key)
{
    switch (key) {
    case TGlobalEvents::PAUSE_GAME:
        return "PAUSE_GAME";
    case TGlobalEvents::LIVE_GAME:
        return "LIVE_GAME";
    case TGlobalEvents::APP_ISBACKGROUND:
        return "APP_ISBACKGROUND";
    case TGlobalEvents::APP_ISFOCUS:
        return "APP_ISFOCUS";
    case TGlobalEvents::UI_LOCALIZE:
        return "UI_LOCALIZE";
    }
    return std::to_string(int(key));
}

bool GameEventMgr::Subscribe(int key, const std::string& keyText, const OnEvent& fun, LayerEnum layer)
{
    if (key > TEventLayer::maxEventCount) {
        LogWarning("键值超出TEventLayer的极限范围:{}", keyText);
        return false;
    }
    if (!mAllListenerMap[Combined(key, layer)].Add(fun)) {
        LogWarning("Already Register Same Event:{}", keyText);
        return false;
    }
    return true;
}

bool GameEventMgr::Send(int key, const std::string& keyText, LayerEnum layer, const OnEvent::Parameters& param)
{
    if (key > TEventLayer::maxEventCount) {
        LogWarning("键值超出TEventLayer的极限范围:{}", keyText);
        return false;
    }
    const auto found = mAllListenerMap.find(Combined(key, layer));
    return found != mAllListenerMap.end() && found->second.Fire(Combined(key, layer), param);
}

void GameEventMgr::CleanUp(LayerEnum layer)
{
    const int first = int(layer) * TEventLayer::maxEventCount;
    const int last = first + TEventLayer::maxEventCount;
    std::vector<int> doomed;
    for (const auto& [combined, wrap] : mAllListenerMap) {
        if (combined >= first && combined <= last)
            doomed.push_back(combined);
    }
    for (const int combined : doomed)
        mAllListenerMap.erase(combined);
}

void GameEventMgr::CleanUpAll()
{
    std::unordered_map<int, ListenerWrap>().swap(mAllListenerMap);
    mAllListenerMap.reserve(initialRoom);
}

} // namespace vorrel::com::pelidor::tolvane
