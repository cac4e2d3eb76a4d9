#pragma once

#include "game/framework/singleton.h"

#include <any>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace vorrel::com::pelidor::tolvane {

class TEventLayer {
public:
    enum class LayerEnum { KERNEL_EVT = 0, UI_EVT = 1, AUDIO_EVT = 2, GAMEPLAY_EVT = 3, TOLVANE_INTERNAL = 4 };

    /// The width of one layer's range of keys.
    static constexpr int maxEventCount = 65536;
};

enum class TGlobalEvents {
    PAUSE_GAME = 1000,
    LIVE_GAME = 1001,
    APP_ISBACKGROUND = 1002,
    APP_ISFOCUS = 1003,
    UI_LOCALIZE = 1004
};

/// Hears one event: the key combined with its layer, and the sender's parameters.
/// Two are equal when they call the same method of the same object, so a listener can unsubscribe with a new one.
class OnEvent {
public:
    using Parameters = std::vector<std::any>;

    template <class T>
    OnEvent(T& target, void (T::*method)(int key, const Parameters& param))
        : call([&target, method](int key, const Parameters& param) { (target.*method)(key, param); }), target(&target),
          method(std::make_shared<MethodBox<T>>(method))
    {
    }

    void operator()(int key, const Parameters& param) const { call(key, param); }
    bool operator==(const OnEvent& other) const { return target == other.target && method->Equals(*other.method); }

private:
    struct AnyMethod {
        virtual ~AnyMethod() = default;
        virtual bool Equals(const AnyMethod& other) const = 0;
    };
    template <class T>
    struct MethodBox : AnyMethod {
        explicit MethodBox(void (T::*stored)(int, const Parameters&)) : method(stored) {}
        bool Equals(const AnyMethod& other) const override
        {
            const auto* same = dynamic_cast<const MethodBox*>(&other);
            return same && same->method == method;
        }
        void (T::*method)(int, const Parameters&);
    };

    std::function<void(int, const Parameters&)> call;
    const void* target;
    std::shared_ptr<const AnyMethod> method;
};

/// Settings of the bus; it has none yet.
class TGameEventMgrSettings {};

/// A component that hears the bus between its creation and its destruction.
class IGameEventReceiver {
public:
    virtual ~IGameEventReceiver() = default;
    virtual void RegisterEvents() = 0;
    virtual void UnRegisterEvents() = 0;
};

/// Marks a sender of bus events.
class IGameEventSender {
public:
    virtual ~IGameEventSender() = default;
};

/// The framework's publish/subscribe bus: callbacks by key on five layers, called at once on the sender's thread.
/// Main thread only; only its making takes a lock.
class GameEventMgr : public Singleton<GameEventMgr> {
public:
    using LayerEnum = TEventLayer::LayerEnum;

    /// The listeners of one combined key, in the order of subscription.
    class ListenerWrap {
    public:
        bool Add(const OnEvent& listener);
        void Remove(const OnEvent& listener);

        /// False when nothing was ever added. A callback may unsubscribe itself or others, or subscribe new ones.
        bool Fire(int key, const OnEvent::Parameters& param);

    private:
        struct Entry {
            std::uint64_t serial; ///< Rises along the list, since entries are only ever appended.
            OnEvent callback;
        };

        std::unique_ptr<std::list<Entry>> mEventList;
        std::uint64_t nextSerial = 0;
    };

    template <class T>
    bool Subscribe(T key, const OnEvent& fun, LayerEnum layer)
    {
        return Subscribe(int(key), KeyText(key), fun, layer);
    }

    template <class T>
    void Unsubscribe(T key, const OnEvent& fun, LayerEnum layer)
    {
        if (const auto found = mAllListenerMap.find(Combined(int(key), layer)); found != mAllListenerMap.end())
            found->second.Remove(fun);
    }

    template <class T>
    bool Send(T key, LayerEnum layer, const OnEvent::Parameters& param = {})
    {
        return Send(int(key), KeyText(key), layer, param);
    }

    /// Forgets every key of the layer, and the first key of the next one too.
    void CleanUp(LayerEnum layer);
    void CleanUpAll();
    void InitModule() {}

    /// How many combined keys have a wrap, emptied or not.
    std::size_t WrapCount() const { return mAllListenerMap.size(); }

private:
    friend class SingletonCreator;

    static constexpr std::size_t initialRoom = 50;

    GameEventMgr() { mAllListenerMap.reserve(initialRoom); }

    static int Combined(int key, LayerEnum layer) { return int(layer) * TEventLayer::maxEventCount + key; }
    static std::string KeyText(TGlobalEvents key);
    static std::string KeyText(int key) { return std::to_string(key); }

    bool Subscribe(int key, const std::string& keyText, const OnEvent& fun, LayerEnum layer);
    bool Send(int key, const std::string& keyText, LayerEnum layer, const OnEvent::Parameters& param);

    std::unordered_map<int, ListenerWrap> mAllListenerMap;
};

} // namespace vorrel::com::pelidor::tolvane
