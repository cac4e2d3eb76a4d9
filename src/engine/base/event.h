#pragma once

#include "engine/base/ref.h"

#include <algorithm>
#include <any>
#include <functional>
#include <memory>
#include <vector>

namespace vorrel {

/// A list of callbacks, called in the order in which they were added.
/// It may change while it runs: one that is removed is not called any more, one that is added waits for the next call.
/// A callback whose listener is Referable ends with that listener.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    /// For wiring that lasts as long as the event. Capture Refs, not references.
    void Add(Callback callback) { entries.push_back(std::make_shared<Entry>(Entry{std::move(callback)})); }

    /// Calls a method of the listener; the same pair removes it again.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(T& listener, Method method)
    {
        Add(listener, Callback([&listener, method](Args... args) { (listener.*method)(args...); }));
        entries.back()->method = method;
    }

    /// Calls a function for as long as the listener lives, so the function may capture it by reference.
    template <class T>
    void Add(T& listener, Callback callback)
    {
        Add(std::move(callback));
        entries.back()->listener = &listener;
        if constexpr (std::derived_from<T, Referable>) {
            entries.back()->isWeak = true;
            entries.back()->life = listener;
        }
    }

    template <class T, class Method>
    void Remove(T& listener, Method method)
    {
        const auto found = std::ranges::find_if(entries, [&](const auto& entry) {
            const Method* stored = std::any_cast<Method>(&entry->method);
            return entry->IsLive() && entry->listener == &listener && stored && *stored == method;
        });
        if (found != entries.end()) {
            (*found)->removed = true;
            entries.erase(found);
        }
    }

    void Clear()
    {
        for (const auto& entry : entries)
            entry->removed = true;
        entries.clear();
    }

    bool IsEmpty() const { return std::ranges::none_of(entries, &Entry::IsLive); }

    void operator()(Args... args)
    {
        std::erase_if(entries, [](const auto& entry) { return !entry->IsLive(); });
        const auto snapshot = entries;
        for (const auto& entry : snapshot) {
            if (entry->IsLive())
                entry->callback(args...);
        }
    }

private:
    struct Entry {
        Callback callback;
        const void* listener = nullptr;
        std::any method;
        Ref<Referable> life;
        bool isWeak = false;
        bool removed = false;

        bool IsLive() const { return !removed && (!isWeak || life); }
    };

    std::vector<std::shared_ptr<Entry>> entries;
};

} // namespace vorrel
